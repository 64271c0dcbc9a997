#include "config/dependency_scope.h"
#include "data/repositories/auth/auth_repository.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/written_test/written_test_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "interview_session_script.h"
#include "jd_analysis_shots.h"
#include "knowledge_base_shots.h"
#include "loopback_desktop_relay.h"
#include "main/main_app_state.h"
#include "overlay_card_shots.h"
#include "platform/pc_relay/canonical_pairing_address.h"
#include "reachable_locations.h"
#include "resume_analysis_shots.h"
#include "resume_shots.h"
#include "routing/app_routes.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sample_resume_files.h"
#include "sandbox_service.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/scripted_capture_host.h"
#include "support/test_app_environment.h"
#include "ui/auth/login/view_models/login_screen_state.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"
#include "ui/core/layout/app_layout.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/pc_relay/pc_relay_view_model.h"
#include "ui/written_test/written_test_settings_route_host.h"
#include "update_dialog_shots.h"
#include "utils/notification/flash_notification.h"
#include "written_test_session_shots.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace {

using namespace vantoro;

constexpr std::array kSizes{QSize(1280, 832), QSize(390, 844)};
constexpr std::array kLanguages{u"zh", u"en"};
// Time for what a page loads when it opens (profile, catalogs) to arrive from the sandbox.
constexpr int kPageSettleMs = 400;
// Time for the math engine, loaded on the first formula, to typeset an answer.
constexpr int kMathSettleMs = 3000;
// The longest a session's banner stays.
constexpr int kBannerMs = 5000;

QString fileNameOf(const QString& location)
{
    return (location == u"/" ? u"home"_qs : location.mid(1).replace(u'/', u'-')) + u".png"_qs;
}

// Every reachable page in every language and size, under `output`/<language>-<width>x<height>/.
class Tour {
public:
    explicit Tour(QDir output)
        : m_output(std::move(output))
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_clock = environment.clock;
        m_app.start(std::move(environment.environment));
        m_unreadableStore.failReads(true);
        if (sandbox::writeSampleResumeFiles(m_samples.path()).isEmpty())
            fail(u"the sample resumes could not be written"_qs);
    }

    bool run()
    {
        if (!m_app.show(kSizes.front()))
            return fail(u"the window did not show"_qs);
        const RouteTable& table = m_app.router().table();
        // VANTORO_SHOTS=resume-analysis, jd-analysis, update-dialog or knowledge-base renders those
        // pictures alone.
        const QString only = qEnvironmentVariable("VANTORO_SHOTS");
        const bool everything = only.isEmpty();
        const auto renders = [&](QStringView scenes) { return everything || only == scenes; };
        const std::span<const char16_t* const> noLanguage;
        for (const bool signedIn : {false, true}) {
            if (signedIn && !signIn())
                return fail(u"signing in to the sandbox failed"_qs);
            for (const char16_t* language : everything ? kLanguages : noLanguage) {
                setLanguage(language);
                for (const QSize& size : kSizes) {
                    shoot(sandbox::reachableLocations(table, signedIn), QString::fromUtf16(language), size, signedIn);
                    if (signedIn) {
                        shootModeDialogs(QString::fromUtf16(language), size);
                        shootSession(QString::fromUtf16(language), size);
                        shootSettingsPickers(QString::fromUtf16(language), size);
                        shootPromptDialogs(QString::fromUtf16(language), size);
                        shootSettingsDialogs(QString::fromUtf16(language), size);
                        shootResumes(QString::fromUtf16(language), size);
                        if (AppPlatform::current().isDesktop())
                            shootRelay(QString::fromUtf16(language), size);
                        if (AppPlatform::current().canReceiveWrittenTest()) {
                            shootWrittenTestSettings(QString::fromUtf16(language), size);
                            shootWrittenTestSession(QString::fromUtf16(language), size);
                        }
                    }
                }
            }
        }
        // Over the home page; the desktop's tour only, as the sizes there cover the phone's.
        if (renders(u"update-dialog") && AppPlatform::current().isDesktop()) {
            for (const char16_t* language : kLanguages) {
                setLanguage(language);
                for (const QSize& size : kSizes)
                    shootUpdateDialogs(QString::fromUtf16(language), size);
            }
        }
        // The knowledge base's pictures store nothing in the sandbox; the resume list beside its
        // panel shows the resumes before the analyses add theirs.
        for (const char16_t* language : renders(u"knowledge-base") ? kLanguages : noLanguage) {
            setLanguage(language);
            for (const QSize& size : kSizes)
                shootKnowledgeBase(QString::fromUtf16(language), size);
        }
        // They add resumes and analyses, so they come after every other picture.
        const bool analyses = renders(u"resume-analysis") || renders(u"jd-analysis");
        for (const char16_t* language : analyses ? kLanguages : noLanguage) {
            setLanguage(language);
            for (const QSize& size : kSizes) {
                if (renders(u"resume-analysis"))
                    shootResumeAnalysis(QString::fromUtf16(language), size);
                if (renders(u"jd-analysis"))
                    shootJdAnalysis(QString::fromUtf16(language), size);
            }
        }
        QTextStream(stdout) << m_shots << " pages in " << m_output.absolutePath() << '\n';
        releaseSceneGraphTextures();
        return m_failures == 0;
    }

private:
    void setLanguage(const char16_t* language)
    {
        static_cast<void>(m_app.app().scope().get<AppSettingsProvider>().setLocale(
            AppLocale{.languageCode = QString::fromUtf16(language), .countryCode = {}}));
    }

    // Qt's scene graph keeps the textures of the images a window showed (the answers' formulas)
    // until it renders again; one frame without the app lets it release them before exit.
    void releaseSceneGraphTextures()
    {
        m_app.quit();
        std::ignore = m_app.view().grabWindow();
    }

    bool signIn()
    {
        const test::FakeAccountRoutes& account = m_sandbox.account();
        return test::runTask(m_app.app().scope().get<AuthRepository>().smsLogin(account.phone, account.validCode)).ok();
    }

    // A page outside the shell opens over the page a user reaches it from, so its picture shows
    // the way back. The code page is handed the sign-in page's state, as its "Get code" does.
    bool open(const QString& location, bool signedIn)
    {
        Router& router = m_app.router();
        const Route* route = router.table().find(location);
        const QString start = signedIn ? u"/"_qs : u"/landing"_qs;
        if (!route || route->place != RoutePlace::top || location == start) {
            router.go(location);
            return true;
        }
        router.go(start);
        if (!m_app.waitForPath(start))
            return false;
        if (location != u"/login/code") {
            m_pushed.emplace(router.pushLocation(location));
            return true;
        }
        m_pushed.emplace(router.pushLocation(u"/login"_qs));
        const auto* login = m_app.waitForPath(u"/login"_qs)
            ? qobject_cast<const LoginScreenState*>(router.currentPage()->viewModel())
            : nullptr;
        if (!login)
            return false;
        m_pushed.emplace(
            router.pushLocation(location,
                                QVariantMap{{u"phoneNumber"_qs, m_sandbox.account().phone},
                                            {u"smsLoginViewModel"_qs, QVariant::fromValue(login->viewModel())}}));
        return true;
    }

    void shoot(const QStringList& locations, const QString& language, QSize size, bool signedIn)
    {
        m_output.mkpath(folderOf(language, size));
        m_app.view().resize(size);
        for (const QString& location : locations) {
            if (!open(location, signedIn) || !m_app.waitForPath(location)) {
                fail(location + u" did not show; the router went to "_qs + m_app.router().location());
                continue;
            }
            QTest::qWait(kPageSettleMs);
            save(language, size, fileNameOf(location));
        }
    }

    // The dialog that asks where an interview runs, over the copilot page, without and with a
    // job description handed over.
    void shootModeDialogs(const QString& language, QSize size)
    {
        Router& router = m_app.router();
        router.go(u"/copilot"_qs);
        if (!m_app.waitForPath(u"/copilot"_qs)) {
            fail(u"/copilot did not show for the mode dialog"_qs);
            return;
        }
        for (const bool withJd : {false, true}) {
            CopilotEntryActionsImpl actions(router, m_app.app().state().dialogs(), AppPlatform::current());
            std::optional<InterviewJdAttachment> jd;
            if (withJd)
                jd = InterviewJdAttachment{.attemptId = 1, .title = u"Product manager"_qs};
            actions.startInterview(jd);
            QTest::qWait(kPageSettleMs);
            save(language, size, withJd ? u"copilot-mode-dialog-jd.png"_qs : u"copilot-mode-dialog.png"_qs);
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            QTest::qWait(kPageSettleMs);
        }
    }

    // The running interview over the settings route that hands it its view model: empty, then
    // filled by a round of the sandbox's interview heard through the scripted capture host,
    // translated and not, the narrow layout's transcript and drawer, the typed question, every
    // banner (a new question, an audio notice, a dropped session's error) and the end dialog.
    void shootSession(const QString& language, QSize size)
    {
        Router& router = m_app.router();
        router.go(u"/"_qs);
        const QString settingsPath = u"/copilot/interview/settings"_qs;
        const QString sessionPath = u"/copilot/interview/session"_qs;
        if (!m_app.waitForPath(u"/"_qs))
            return void(fail(u"/ did not show for the session"_qs));
        m_pushed.emplace(router.pushLocation(settingsPath));
        auto* settings = m_app.waitForPath(settingsPath)
            ? qobject_cast<InterviewSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        if (!settings || !QTest::qWaitFor([&] { return !settings->viewModel()->load()->running(); }))
            return void(fail(u"the interview settings did not load"_qs));
        CopilotViewModel& viewModel = *settings->viewModel();
        std::optional<QCoro::Task<QVariant>> session(
            router.pushLocation(sessionPath, QVariant::fromValue(settings->viewModel())));
        auto* screen = m_app.waitForPath(sessionPath)
            ? qobject_cast<InterviewScreenModel*>(router.currentPage()->viewModel())
            : nullptr;
        if (!screen)
            return void(fail(sessionPath + u" did not show"_qs));
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session-empty.png"_qs);

        test::ScriptedCaptureHost host(m_app.hostSide());
        // The sandbox translates for sessions that start with a target.
        viewModel.settings().setTranslateTo(InterviewCopilotSessionSpeechLanguage::usEnglish);
        // The phone edition opens and hears its own microphone, in real time (silence from the
        // private sound server), so the app's clock follows the real one while it does; the
        // desktop's scripted host answers at once.
        const bool phone = !AppPlatform::current().isDesktop();
        QElapsedTimer sinceLastLook;
        sinceLastLook.start();
        const auto passTime = [&] {
            m_clock->advance(phone ? std::chrono::milliseconds(sinceLastLook.restart())
                                   : std::chrono::milliseconds(100));
        };
        screen->startInterview();
        if (!QTest::qWaitFor([&] {
                passTime();
                return screen->isConnected();
            }))
            return void(fail(u"the interview did not start"_qs));
        const auto steps = static_cast<qint64>(sandbox::interview_session_script::stepsPerRound());
        const qint64 frames = steps * sandbox::interview_session_script::kAudioMsPerStep / 20;
        for (qint64 frame = 0; frame < frames; ++frame)
            host.sendFrame(u"system"_qs, QByteArray(640, '\0'), frame);
        CopilotSessionState& state = *viewModel.session();
        // The phone's round lasts as long as its audio.
        const qint64 heardWithinMs
            = phone ? steps * sandbox::interview_session_script::kAudioMsPerStep + 10'000 : 5'000;
        if (!QTest::qWaitFor(
                [&] {
                    if (phone)
                        passTime();
                    return state.questionAnswerPairs()->rowCount() == 3;
                },
                static_cast<int>(heardWithinMs)))
            fail(u"the sandbox's interview did not arrive"_qs);
        // In the narrow layout, with auto-jump off, each answered question was announced.
        if (!screen->usesExpandedContent()) {
            QTest::qWait(kPageSettleMs);
            save(language, size, u"copilot-interview-session-new-question-banner.png"_qs);
            m_clock->advance(std::chrono::seconds(4));
        }
        state.setCurrentQuestionIndex(2);
        // The first formula loads the math engine.
        QTest::qWait(kMathSettleMs);
        save(language, size, u"copilot-interview-session-translated.png"_qs);
        viewModel.settings().setTranslateTo(std::nullopt);
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session.png"_qs);

        if (!screen->usesExpandedContent()) {
            state.setTranscriptExpanded(true);
            QTest::qWait(kPageSettleMs);
            save(language, size, u"copilot-interview-session-transcript.png"_qs);
            state.setTranscriptExpanded(false);
            shootPopup(language, size, u"questionsDrawer"_qs, u"copilot-interview-session-drawer.png"_qs);
        }
        screen->setTypedQuestion(u"你为什么想加入我们？"_qs);
        shootPopup(language, size, u"interviewSendDialog"_qs, u"copilot-interview-session-send-dialog.png"_qs);

        state.setSessionNoticeMessage(u"麦克风采集中断，正在自动恢复…"_qs);
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session-audio-banner.png"_qs);
        // Banners run on the app's clock; past this one's time it is gone.
        m_clock->advance(std::chrono::seconds(6));

        screen->showSettingsMenu();
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session-settings.png"_qs);
        clickItem(u"sessionPromptRow"_qs);
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session-prompts.png"_qs);
        QTest::keyClick(&m_app.view(), Qt::Key_Escape);
        QTest::qWait(kPageSettleMs);
        QTest::keyClick(&m_app.view(), Qt::Key_Escape);
        QTest::qWait(kPageSettleMs);

        screen->goBack();
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session-end-dialog.png"_qs);
        QTest::keyClick(&m_app.view(), Qt::Key_Escape);

        // A session the network drops: the session error's banner.
        m_sandbox.sessions().dropSessions();
        if (!QTest::qWaitFor([&] {
                m_clock->advance(std::chrono::milliseconds(100));
                return !screen->isConnected();
            }))
            fail(u"the dropped session did not end"_qs);
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-session-error-banner.png"_qs);
        m_clock->advance(std::chrono::seconds(6));
        screen->goBack();
        QTest::qWait(kPageSettleMs);
    }

    // A popup of the page shown, by its objectName, opened and pictured, then closed.
    void shootPopup(const QString& language, QSize size, const QString& popup, const QString& name)
    {
        QObject* found = m_app.view().rootObject()->findChild<QObject*>(popup);
        if (!found || !QMetaObject::invokeMethod(found, "open"))
            return void(fail(popup + u" was not found"_qs));
        QTest::qWait(kPageSettleMs);
        save(language, size, name);
        QMetaObject::invokeMethod(found, "close");
        QTest::qWait(kPageSettleMs);
    }

    // The interview settings over the home, loaded; none, after saying so, when they are not.
    InterviewSettingsRouteHost* openInterviewSettings(const QString& purpose)
    {
        Router& router = m_app.router();
        router.go(u"/"_qs);
        const QString settingsPath = u"/copilot/interview/settings"_qs;
        if (!m_app.waitForPath(u"/"_qs)) {
            fail(u"/ did not show for the "_qs + purpose);
            return nullptr;
        }
        m_pushed.emplace(router.pushLocation(settingsPath));
        auto* settings = m_app.waitForPath(settingsPath)
            ? qobject_cast<InterviewSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        if (!settings || !QTest::qWaitFor([&] { return !settings->viewModel()->load()->running(); })) {
            fail(u"the interview settings did not load for the "_qs + purpose);
            return nullptr;
        }
        return settings;
    }

    // The settings screen's choice dialogs and its microphone-permission dialog, each over the
    // screen. The permission dialog is opened directly: no microphone here is refused for good.
    void shootSettingsDialogs(const QString& language, QSize size)
    {
        InterviewSettingsRouteHost* settings = openInterviewSettings(u"settings dialogs"_qs);
        if (!settings)
            return;
        const std::pair<QString, QString> dialogs[] = {
            {u"selectTranslation"_qs, u"copilot-interview-settings-translation.png"_qs},
            {u"selectLanguage"_qs, u"copilot-interview-settings-language.png"_qs},
            {u"selectResume"_qs, u"copilot-interview-settings-resume.png"_qs},
            {{}, u"copilot-interview-settings-permission.png"_qs},
        };
        for (const auto& [action, file] : dialogs) {
            if (action.isEmpty())
                settings->actions()->showPermissionSettingsDialog();
            else
                settings->actions()->run(action);
            QTest::qWait(kPageSettleMs);
            save(language, size, file);
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            QTest::qWait(kPageSettleMs);
        }
    }

    // The region picker and the terms editor over the interview settings: dialogs on wide
    // windows, pages on narrow ones. Esc leaves each unchanged.
    void shootSettingsPickers(const QString& language, QSize size)
    {
        InterviewSettingsRouteHost* settings = openInterviewSettings(u"settings pickers"_qs);
        if (!settings)
            return;
        const std::pair<const char16_t*, const char16_t*> shots[] = {
            {u"selectRegion", u"copilot-interview-settings-region-picker.png"},
            {u"manageTerms", u"copilot-interview-settings-terms-editor.png"},
        };
        for (const auto& [action, file] : shots) {
            settings->actions()->run(QString::fromUtf16(action));
            // The pings are timed on the virtual clock: it keeps pace with the sandbox's
            // delays, the farthest node answering after 450 ms.
            for (int step = 0; step < 120; ++step) {
                QTest::qWait(10);
                m_clock->advance(std::chrono::milliseconds(10));
            }
            save(language, size, QString::fromUtf16(file));
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            QTest::qWait(kPageSettleMs);
        }
    }

    // The settings screen's model-tier dialog and answer prompts: the list (a dialog in wide
    // windows, a page in narrow ones), the add-or-edit dialog, its unsaved-changes question and
    // the delete question, each opened the way a user opens it.
    void shootPromptDialogs(const QString& language, QSize size)
    {
        InterviewSettingsRouteHost* settings = openInterviewSettings(u"prompt dialogs"_qs);
        if (!settings)
            return;
        // The running session's banners, which a tap at the top would only dismiss, go first.
        QTest::qWait(kBannerMs);
        CopilotAnswerInstructions& prompts = settings->viewModel()->answerInstructions();
        if (prompts.interviewAnswerInstructions().isEmpty()) {
            for (const auto& [name, description] :
                 {std::pair(u"STAR 结构"_qs, u"按情境、任务、行动、结果四步回答，每步一到两句。"_qs),
                  std::pair(u"Concise"_qs, u"Answer in at most three sentences and lead with the result."_qs)}) {
                if (test::runTask(prompts.addInterviewAnswerInstruction({name, description})).error())
                    return void(fail(u"the sandbox's prompts could not be added"_qs));
            }
        }
        const auto step = [&](const QString& name, const QString& picture = {}) {
            clickItem(name);
            QTest::qWait(kPageSettleMs);
            if (!picture.isEmpty())
                save(language, size, picture);
        };
        const auto escape = [&] {
            QTest::keyClick(&m_app.view(), Qt::Key_Escape);
            QTest::qWait(kPageSettleMs);
        };
        settings->actions()->run(u"selectTier"_qs);
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-settings-tier.png"_qs);
        escape();

        settings->actions()->run(u"managePrompts"_qs);
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-interview-settings-prompts.png"_qs);
        step(u"answerPromptNew"_qs, u"copilot-interview-settings-prompt-new.png"_qs);
        clickItem(u"answerPromptNameField"_qs);
        for (const QChar character : u"简洁"_qs)
            QTest::sendKeyEvent(QTest::Click, &m_app.view(), Qt::Key_unknown, QString(character), {});
        step(u"answerPromptCancel"_qs, u"copilot-interview-settings-prompt-unsaved.png"_qs);
        step(u"saveChangesDiscard"_qs);
        // The page form keeps a prompt's edit and delete in a menu.
        const bool page = size.width() < AppLayout::expandedFrom;
        if (page)
            step(u"answerPromptMenu"_qs, u"copilot-interview-settings-prompt-menu.png"_qs);
        step(page ? u"answerPromptMenuEdit"_qs : u"answerPromptEdit"_qs,
             u"copilot-interview-settings-prompt-edit.png"_qs);
        step(u"answerPromptCancel"_qs);
        if (page)
            step(u"answerPromptMenu"_qs);
        step(page ? u"answerPromptMenuDelete"_qs : u"answerPromptDelete"_qs,
             u"copilot-interview-settings-prompt-delete.png"_qs);
        step(u"answerPromptDeleteCancel"_qs);
        escape();
    }

    // Clicks the first visible item of that name in the window's item tree, which holds the
    // dialogs and the rows that lists made.
    void clickItem(const QString& name)
    {
        // A page stack that is still moving takes no taps.
        const QList<QQuickItem*> stacks = m_app.view().contentItem()->findChildren<QQuickItem*>(u"rootRouteStack"_qs);
        static_cast<void>(QTest::qWaitFor([&] {
            return std::none_of(stacks.begin(), stacks.end(),
                                [](QQuickItem* stack) { return stack->property("busy").toBool(); });
        }));
        QList<QQuickItem*> pending{m_app.view().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->objectName() == name) {
                const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                QTest::mouseClick(&m_app.view(), Qt::LeftButton, {}, centre.toPoint());
                return;
            }
            pending += item->childItems();
        }
        fail(name + u" was not there to click"_qs);
    }

    // The relay screen of both purposes, before and after its start.
    void shootRelay(const QString& language, QSize size)
    {
        Router& router = m_app.router();
        for (const PcRelayPurpose purpose : {PcRelayPurpose::interview, PcRelayPurpose::writtenTest}) {
            const QString name = purpose == PcRelayPurpose::interview ? u"copilot-pc-relay-interview"_qs
                                                                      : u"copilot-pc-relay-written-test"_qs;
            router.go(u"/"_qs);
            if (!m_app.waitForPath(u"/"_qs))
                return static_cast<void>(fail(u"home did not show for the relay screen"_qs));
            m_pushed.emplace(router.pushLocation(u"/copilot/pc-relay"_qs, QVariant::fromValue(purpose)));
            auto* relay = m_app.waitForPath(u"/copilot/pc-relay"_qs)
                ? qobject_cast<PcRelayViewModel*>(router.currentPage()->viewModel())
                : nullptr;
            if (!relay) {
                fail(name + u" did not show"_qs);
                continue;
            }
            QTest::qWait(kPageSettleMs);
            save(language, size, name + u".png"_qs);
            relay->toggle();
            QTest::qWait(kPageSettleMs);
            save(language, size, name + u"-started.png"_qs);
        }
    }

    void shootResumes(const QString& language, QSize size)
    {
        sandbox::shootResumes(m_app, *m_clock, m_samples.path(),
                              {.save = [&](const QString& name) { save(language, size, name); },
                               .fail = [this](const QString& why) { fail(why); }});
    }

    void shootUpdateDialogs(const QString& language, QSize size)
    {
        m_output.mkpath(folderOf(language, size));
        m_app.view().resize(size);
        m_app.router().go(u"/"_qs);
        if (!m_app.waitForPath(u"/"_qs))
            return void(fail(u"/ did not show for the update dialogs"_qs));
        QTest::qWait(kPageSettleMs);
        sandbox::shootUpdateDialogs(m_app,
                                    {.save = [&](const QString& name) { save(language, size, name); },
                                     .fail = [this](const QString& why) { fail(why); }});
    }

    void shootResumeAnalysis(const QString& language, QSize size)
    {
        m_output.mkpath(folderOf(language, size));
        m_app.view().resize(size);
        sandbox::shootResumeAnalysis(m_app, m_sandbox, *m_clock,
                                     {.save = [&](const QString& name) { save(language, size, name); },
                                      .fail = [this](const QString& why) { fail(why); }});
    }

    void shootJdAnalysis(const QString& language, QSize size)
    {
        m_output.mkpath(folderOf(language, size));
        m_app.view().resize(size);
        sandbox::shootJdAnalysis(m_app, m_sandbox, *m_clock,
                                 {.save = [&](const QString& name) { save(language, size, name); },
                                  .fail = [this](const QString& why) { fail(why); }});
    }

    void shootKnowledgeBase(const QString& language, QSize size)
    {
        m_output.mkpath(folderOf(language, size));
        m_app.view().resize(size);
        sandbox::shootKnowledgeBase(m_app, m_sandbox,
                                    {.save = [&](const QString& name) { save(language, size, name); },
                                     .fail = [this](const QString& why) { fail(why); }});
    }

    void shootWrittenTestSession(const QString& language, QSize size)
    {
        sandbox::shootWrittenTestSession(m_app,
                                         {.save = [&](const QString& name) { save(language, size, name); },
                                          .fail = [this](const QString& why) { fail(why); }});
    }

    // The written-test settings beyond their first state: the instruction dialogs, algorithm
    // mode, paired with a desktop relay on loopback, and asking before changing computers.
    void shootWrittenTestSettings(const QString& language, QSize size)
    {
        Router& router = m_app.router();
        const QString path = u"/copilot/written-test/settings"_qs;
        router.go(u"/"_qs);
        if (!m_app.waitForPath(u"/"_qs))
            return void(fail(u"/ did not show for the written-test settings"_qs));
        m_pushed.emplace(router.pushLocation(path));
        auto* host = m_app.waitForPath(path)
            ? qobject_cast<WrittenTestSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        if (!host || !QTest::qWaitFor([&] { return !host->viewModel()->load()->running(); }))
            return void(fail(path + u" did not load"_qs));
        WrittenTestCopilotViewModel& viewModel = *host->viewModel();
        WrittenTestSettingsScreenModel& screen = *host->screen();
        const QString name = u"copilot-written-test-settings"_qs;

        for (const auto& [title, description] :
             {std::pair(u"详细步骤 Steps"_qs, u"请根据题目要求，给出详细的解题步骤。Give every step."_qs),
              std::pair(u"Python"_qs, u"用Python给出答案 Answer in Python"_qs)})
            static_cast<void>(test::runTask(viewModel.addSimpleWrittenTestQuestionInstruction({title, description})));
        screen.showInstructions();
        shootDialog(language, size, name + u"-instructions.png"_qs);
        for (const auto& [control, picture] :
             {std::pair(u"writtenTestInstructionListAdd"_qs, u"-instruction-add.png"_qs),
              std::pair(u"writtenTestInstructionDelete"_qs, u"-instruction-delete.png"_qs)}) {
            screen.showInstructions();
            QTest::qWait(kPageSettleMs);
            if (!clickNamed(control))
                return;
            shootDialog(language, size, name + picture);
        }

        viewModel.setMode(WrittenTestRequestQuestionType::algorithm);
        QTest::qWait(kPageSettleMs);
        save(language, size, name + u"-algorithm.png"_qs);
        viewModel.setMode(WrittenTestRequestQuestionType::simple);

        sandbox::LoopbackDesktopRelay desktop(*m_clock);
        const QString address = desktop.start();
        if (address.isEmpty() || !viewModel.applyPairingAddress(address, WrittenTestPairingSource::paste)
            || test::runTask(viewModel.connectToPc()).error())
            return void(fail(u"the written-test settings did not pair with the loopback relay"_qs));
        QTest::qWait(kPageSettleMs);
        save(language, size, name + u"-connected.png"_qs);
        screen.scanPairingCode();
        shootDialog(language, size, name + u"-change-computer.png"_qs);
        static_cast<void>(test::runTask(viewModel.disconnectFromPc()));
        shootWrittenTestSettingsFailed(language, size);
    }

    // The settings over preferences that cannot be read: the load fails.
    void shootWrittenTestSettingsFailed(const QString& language, QSize size)
    {
        DependencyScope& scope = m_app.app().scope();
        Router& router = m_app.router();
        const QString path = u"/copilot/written-test/settings"_qs;
        auto host = std::make_unique<WrittenTestSettingsRouteHost>(
            WrittenTestCopilotServices{
                .analytics = scope.get<AppAnalyticsService>(),
                .preferences = m_unreadablePreferences,
                .writtenTests = scope.get<WrittenTestRepository>(),
                .ratings = scope.get<UserRatingRepository>(),
                .clock = *m_clock,
            },
            WrittenTestSettingsScreenServices{
                .navigator = router,
                .dialogs = m_app.app().state().dialogs(),
                .notifications = scope.get<FlashNotificationManager>(),
                .reader = readCanonicalPairingAddress,
            },
            RouteState::of(path));
        m_pushed.emplace(router.push(PageRoute{
            .name = u"WrittenTestSettingsScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/settings/WrittenTestSettingsRoutePage.qml"_qs),
            .viewModel = std::move(host),
        }));
        QTest::qWait(kPageSettleMs);
        save(language, size, u"copilot-written-test-settings-failed.png"_qs);
        router.pop();
        QTest::qWait(kPageSettleMs);
    }

    // The dialog shown, then closed with Esc.
    void shootDialog(const QString& language, QSize size, const QString& name)
    {
        QTest::qWait(kPageSettleMs);
        save(language, size, name);
        QTest::keyClick(&m_app.view(), Qt::Key_Escape);
        QTest::qWait(kPageSettleMs);
    }

    // Clicks the first visible control of that name in the window's item tree, dialogs included.
    bool clickNamed(const QString& objectName)
    {
        if (QQuickItem* item = visibleItemNamed(m_app.view().contentItem(), objectName)) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(&m_app.view(), Qt::LeftButton, {}, centre.toPoint());
            return true;
        }
        return fail(objectName + u" was not there to click"_qs);
    }

    static QQuickItem* visibleItemNamed(QQuickItem* under, const QString& objectName)
    {
        for (QQuickItem* child : under->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == objectName)
                return child;
            if (QQuickItem* found = visibleItemNamed(child, objectName))
                return found;
        }
        return nullptr;
    }

    void save(const QString& language, QSize size, const QString& name)
    {
        const QString file = m_output.filePath(folderOf(language, size) + u'/' + name);
        if (!m_app.view().grabWindow().save(file)) {
            fail(u"cannot write "_qs + file);
            return;
        }
        ++m_shots;
    }

    static QString folderOf(const QString& language, QSize size)
    {
        return language + u'-' + QString::number(size.width()) + u'x' + QString::number(size.height());
    }

    bool fail(const QString& why)
    {
        QTextStream(stderr) << "vantoro-screenshots: " << why << '\n';
        ++m_failures;
        return false;
    }

    QDir m_output;
    // Imports at a pace the pictures can wait for.
    sandbox::SandboxService m_sandbox{{.importTick = std::chrono::milliseconds(100)}};
    QTemporaryDir m_samples;
    // Preferences no read of which succeeds, for the written-test settings' failed load.
    test::MemoryPreferenceStore m_unreadableStore;
    InterviewPreferencesRepository m_unreadablePreferences{m_unreadableStore};
    test::VirtualClock* m_clock = nullptr;
    test::RunningApp m_app;
    // The page opened last over its start page, until the next one replaces it.
    std::optional<QCoro::Task<QVariant>> m_pushed;
    int m_shots = 0;
    int m_failures = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The phone edition's pages: fixed before anything reads which edition runs.
    const bool phone = argc > 1 && qstrcmp(argv[1], "--phone") == 0;
    if (phone) {
        AppPlatform::configure(AppPlatformFlags::phone());
        // The phone pairs with a desktop relay in this process.
        qputenv("VANTORO_RELAY_LOOPBACK", "1");
    }
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"vantoro-screenshots"_qs);

    const QStringList arguments = QGuiApplication::arguments().mid(phone ? 2 : 1);
    const QDir output(arguments.value(0, u"/tmp/vantoro-screenshots"_qs));
    if (!output.mkpath(u"."_qs)) {
        QTextStream(stderr) << "vantoro-screenshots: cannot make " << output.path() << '\n';
        return 1;
    }
    Tour tour(output);
    const bool toured = tour.run();
    // The card has no language and no phone edition: Chinese, once, with the desktop's pages.
    if (phone)
        return toured ? 0 : 1;
    const QDir overlay(output.filePath(u"overlay"_qs));
    if (!overlay.mkpath(u"."_qs) || !sandbox::renderOverlayCardShots(overlay)) {
        QTextStream(stderr) << "vantoro-screenshots: the overlay card's pictures failed\n";
        return 1;
    }
    return toured ? 0 : 1;
}
