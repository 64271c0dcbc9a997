#pragma once

#include "platform/audio/desktop_microphone_permission.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "routing/route_table.h"
#include "ui/auth/sign_in_services.h"
#include "ui/resume/resume_analysis_views.h"
#include "ui/written_test/pairing_scanner/pairing_address_reader.h"
#include "utils/http_client_factory.h"

#include <QUrl>

#include <memory>

namespace vantoro {

class AppAnalyticsService;
class AppLifecycle;
class AppPlatform;
class AppSettingsProvider;
class AppUpdateRepository;
class AuthRepository;
class BinaryMessenger;
class Clock;
class DesktopAutoUpdater;
class DialogPresenter;
class InterviewCatalogRepository;
class InterviewPreferencesRepository;
class InterviewSessionRepository;
class JdAnalysisRepository;
class KnowledgeRepository;
class NotificationManager;
class PreferenceStore;
class ResumeAnalysisPendingCreateStore;
class ResumeAnalysisRepository;
class ResumeImportCoordinator;
class ResumeRepository;
class UrlLauncher;
class UserRatingRepository;
class UserRepository;
class VersionRepository;
class WrittenTestRepository;
struct BuildSettings;

// What only the live interview's pages are made with.
struct CopilotRouteServices {
    AppAnalyticsService& analytics;
    InterviewPreferencesRepository& interviewPreferences;
    // The desktop host's channels; used where the platform captures the audio natively.
    BinaryMessenger& messenger;
    // For the processing nodes' pings.
    HttpClientFactory httpClients{};
    MobileMicrophoneAudioSource::RecorderFactory microphoneRecorders = MobileMicrophoneAudioSource::platformRecorder;
    // The edition's microphone permission, asked before a phone records.
    std::shared_ptr<MicrophonePermission> microphonePermission = std::make_shared<DesktopMicrophonePermission>();
};

// What the app's route builders need besides the navigation itself: the shared services the
// pages are made with, all of which outlive the router.
struct AppRouteContext {
    const AppPlatform& platform;
    const BuildSettings& build;
    AuthRepository& auth;
    UserRepository& users;
    UserRatingRepository& ratings;
    InterviewSessionRepository& interviewSessions;
    InterviewCatalogRepository& interviewCatalogs;
    ResumeRepository& resumes;
    WrittenTestRepository& writtenTests;
    KnowledgeRepository& knowledge;
    JdAnalysisRepository& jdAnalyses;
    // The resume pages' analysis tab and the resume list's analysis status.
    ResumeAnalysisRepository& resumeAnalyses;
    ResumeAnalysisPendingCreateStore& resumeAnalysisPendingCreates;
    // The one owner of resume imports for the whole run.
    ResumeImportCoordinator& resumeImports;
    AppUpdateRepository& appUpdates;
    VersionRepository& versions;
    AppSettingsProvider& settings;
    NotificationManager& notifications;
    UrlLauncher& launcher;
    DialogPresenter& dialogs;
    Clock& clock;
    // The device's stored preferences, for the knowledge imports the user dismissed.
    PreferenceStore& preferences;
    // Whether the app is in the foreground; screens that poll rest in the background.
    AppLifecycle& lifecycle;
    // The product's web site.
    QUrl website{};
    // The program's self-update driver; none where the program does not update itself.
    DesktopAutoUpdater* updater = nullptr;
    // The landing and sign-in pages'.
    SignInServices signIn;
    CopilotRouteServices copilot;
    // The resume screens' analysis tab, history and list status.
    ResumeAnalysisViews resumeAnalysisViews = appResumeAnalysisViews();
    // The wide materials screen's knowledge-base panel, made with `screen`.
    QUrl knowledgeBasePanelView{u"qrc:/qt/qml/Vantoro/ui/resume/list/ResumeListKnowledgeBasePanel.qml"_qs};
    // The strict reader of pairing addresses; without one every address is refused.
    PairingAddressReader pairingAddressReader{};
};

// The app's locations, each with its guard and the page it shows.
[[nodiscard]] RouteTable appRoutes(const AppRouteContext& context);

} // namespace vantoro
