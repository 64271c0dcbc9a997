/*
 * Plays one written test session in the running app, from pairing to the exit dialog, and saves a
 * picture at each stage. connectedViewModel() opens the settings page, pairs it with a scripted
 * desktop and hands its view model to run(), which carries it into the session page. The later
 * stages build on the earlier ones, so a page or answer that fails to arrive is reported and ends
 * the tour. A missing popup is reported too, but the tour goes on.
 */
#include "written_test_session_shots.h"

#include "data/repositories/user/user_rating_repository.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "ui/image_crop/image_crop_screen_model.h"
#include "ui/written_test/session/written_test_screen_model.h"
#include "ui/written_test/written_test_fixture.h"
#include "ui/written_test/written_test_settings_route_host.h"

#include <QPainter>
#include <QQuickItem>
#include <QTest>

#include <optional>

namespace vantoro::sandbox {

namespace {

const QString kSettingsPath = u"/copilot/written-test/settings"_qs;
const QString kSessionPath = u"/copilot/written-test/session"_qs;
// Time for a page's pictures to be read and laid out.
constexpr int kSettleMs = 400;
// Time for a frame with the first pieces of an answer.
constexpr int kStreamingFrameMs = 50;
// Time for the math engine, loaded on the first formula, to typeset an answer.
constexpr int kMathSettleMs = 3000;

// What the desktop's screen shows: a test question.
QImage questionScreen()
{
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(QColor(0xF6, 0xF7, 0xF9));
    QPainter painter(&image);
    painter.setPen(QColor(0x1F, 0x23, 0x28));
    QFont font = painter.font();
    // Set in pixels, so the text keeps its size in the image whatever the screen's resolution.
    font.setPixelSize(44);
    painter.setFont(font);
    // Leaves a margin of 100 pixels on each side: 100 + 1400 + 100 is the width of 1600, and 100 +
    // 700 + 100 the height of 900.
    painter.drawText(QRect(100, 100, 1400, 700), Qt::TextWordWrap,
                     u"Question 3\n\nA fair die is rolled twice. What is the probability that the sum of the "
                     "two rolls is 7?\n\nA. 1/12    B. 1/6    C. 1/4    D. 1/3"_qs);
    return image;
}

class SessionTour {
public:
    SessionTour(test::RunningApp& app, const ShotSink& sink)
        : m_app(app)
        , m_sink(sink)
    {
        // Put in place before connectedViewModel() starts the desktop.
        m_desktop.shots.image = questionScreen();
        // Both editions on this machine: the phone pairs with the desktop on loopback.
        qputenv("VANTORO_RELAY_LOOPBACK", "1");
    }

    // The body runs before the members are destroyed, so the pages close while the desktop and the
    // pushed tasks still exist. It also runs when run() gave up early.
    ~SessionTour()
    {
        // Back to the start page, which closes the pages pushed over it.
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    // A copy would navigate the app back a second time when destroyed.
    SessionTour(const SessionTour&) = delete;
    SessionTour& operator=(const SessionTour&) = delete;

    void run()
    {
        // On null the reason has already gone to the sink.
        WrittenTestCopilotViewModel* viewModel = connectedViewModel();
        if (!viewModel)
            return;
        Router& router = m_app.router();
        m_pushed.emplace_back(router.pushLocation(kSessionPath, QVariant::fromValue(viewModel)));
        // Null both when the path doesn't show and when the page has another kind of view model;
        // one message covers both.
        auto* screen = m_app.waitForPath(kSessionPath)
            ? qobject_cast<WrittenTestScreenModel*>(router.currentPage()->viewModel())
            : nullptr;
        if (!screen)
            return m_sink.fail(kSessionPath + u" did not show"_qs);
        QTest::qWait(kSettleMs);
        m_sink.save(u"written-test-session-empty.png"_qs);

        auto& ratings = m_app.app().scope().get<UserRatingRepository>();
        const auto answered = [&] {
            const Result<qint64> count = ratings.getCompletedWrittenTestCount();
            return count.ok() ? count.value() : -1;
        };
        // Read before the screenshot is requested, as the base for spotting the new answer: from
        // 3, the wait below ends at 4. A read that fails during that wait counts as -1 and just
        // keeps it waiting.
        const qint64 answeredBefore = answered();
        screen->requestScreenshot();
        const RouteStack& stack = *router.rootStack();
        // Looked up again on each poll, because the crop screen is pushed during the wait.
        const auto top = [&] { return stack.page(stack.count() - 1); };
        if (!QTest::qWaitFor([&] { return top()->name() == u"ImageCropScreen"; }, 10000))
            return m_sink.fail(u"the crop screen did not show: "_qs
                               + (viewModel->requestScreenshot()->result()
                                      ? viewModel->requestScreenshot()->result()->toString()
                                      : u"no result"_qs)
                               + u", on "_qs + top()->name());
        QTest::qWait(kSettleMs);
        m_sink.save(u"written-test-crop.png"_qs);
        qobject_cast<ImageCropScreenModel*>(top()->viewModel())->confirm();

        // The last page's text; no page yet and a page without text both give an empty string, so
        // one wait covers both.
        const auto answer = [&] {
            const QList<WrittenQuestionAnswer> pages = viewModel->writtenQuestionAnswers();
            return pages.isEmpty() ? QString() : pages.back().answer;
        };
        // Caught early, while the sandbox is still sending pieces.
        if (!QTest::qWaitFor([&] { return !answer().isEmpty(); }, 10000))
            return m_sink.fail(u"the sandbox's answer did not stream"_qs);
        QTest::qWait(kStreamingFrameMs);
        m_sink.save(u"written-test-session-streaming.png"_qs);
        // The end is taken from the stored count of completed tests, since the text alone doesn't
        // tell a pause from the end.
        if (!QTest::qWaitFor([&] { return answered() > answeredBefore; }, 30000))
            return m_sink.fail(u"the sandbox's answer did not end"_qs);
        QTest::qWait(kMathSettleMs);
        m_sink.save(u"written-test-session-answered.png"_qs);

        // Each popup is closed after its picture so that it doesn't cover the next one.
        popup(u"written-test-settings-sheet"_qs, [](QObject* sheet) { QMetaObject::invokeMethod(sheet, "open"); });
        m_sink.save(u"written-test-settings-sheet.png"_qs);
        popup(u"written-test-settings-sheet"_qs, [](QObject* sheet) { QMetaObject::invokeMethod(sheet, "close"); });

        popup(u"written-test-text-dialog"_qs, [&](QObject* dialog) {
            // Functions declared in QML with untyped parameters take QVariant, hence the argument
            // types.
            QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, answer()), Q_ARG(QVariant, true));
        });
        m_sink.save(u"written-test-text-dialog.png"_qs);
        popup(u"written-test-text-dialog"_qs, [](QObject* dialog) { QMetaObject::invokeMethod(dialog, "close"); });

        // Goes through the screen model instead of opening the dialog by name, so it needs its own
        // wait. Closing the dialog afterwards leaves the session page for the destructor to close.
        screen->requestExit();
        QTest::qWait(kSettleMs);
        m_sink.save(u"written-test-exit-dialog.png"_qs);
        popup(u"written-test-exit-dialog"_qs, [](QObject* dialog) { QMetaObject::invokeMethod(dialog, "close"); });
    }

private:
    // The settings route's view model, paired with the desktop and connected.
    WrittenTestCopilotViewModel* connectedViewModel()
    {
        Router& router = m_app.router();
        // Starts from a known page, whatever the app showed before.
        router.go(u"/"_qs);
        if (!m_app.waitForPath(u"/"_qs)) {
            m_sink.fail(u"/ did not show for the written test"_qs);
            return nullptr;
        }
        m_pushed.emplace_back(router.pushLocation(kSettingsPath));
        auto* host = m_app.waitForPath(kSettingsPath)
            ? qobject_cast<WrittenTestSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        // Pairing waits until the settings have loaded; the null check comes first because the
        // wait uses the host.
        if (!host || !QTest::qWaitFor([&] { return !host->viewModel()->load()->running(); })) {
            m_sink.fail(kSettingsPath + u" did not load"_qs);
            return nullptr;
        }
        WrittenTestCopilotViewModel* viewModel = host->viewModel();
        // start() supplies the address that is then pasted into the phone's side.
        if (!viewModel->applyPairingAddress(m_desktop.start(), WrittenTestPairingSource::paste)) {
            m_sink.fail(u"the phone refused the desktop's pairing address"_qs);
            return nullptr;
        }
        if (const Result<void> connected = test::runTask(viewModel->connectToPc()); connected.error()) {
            m_sink.fail(u"the phone did not connect to the desktop: "_qs + connected.failure()->toString());
            return nullptr;
        }
        return viewModel;
    }

    // Runs `action` on the screen's popup named `name` and lets it settle.
    void popup(const QString& name, const std::function<void(QObject*)>& action)
    {
        // Searches the whole object tree below the root by object name, anew on each call.
        QObject* found = m_app.view().rootObject()->findChild<QObject*>(name);
        if (!found)
            return m_sink.fail(name + u" is not on the screen"_qs);
        action(found);
        QTest::qWait(kSettleMs);
    }

    test::RunningApp& m_app;
    const ShotSink& m_sink;
    test::WrittenTestDesktop m_desktop;
    // Results the pushed pages have yet to return, kept until the destructor has gone back to the
    // start page.
    std::vector<QCoro::Task<QVariant>> m_pushed;
};

} // namespace

void shootWrittenTestSession(test::RunningApp& app, const ShotSink& sink)
{
    // The temporary is destroyed at the end of this statement, so the way back to the start page
    // is taken before the caller goes on.
    SessionTour(app, sink).run();
}

} // namespace vantoro::sandbox
