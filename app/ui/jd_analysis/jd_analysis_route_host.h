#pragma once

#include "jd_analysis_screen_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantoro {

class AppPlatform;
class CopilotEntryActions;
class DialogPresenter;
class FileChooser;
class NotificationManager;
class PageNavigator;
class PreferenceStore;
class ScopedDialogPresenter;

// One visit of a job-description route: its screen and what the screen opens, the file
// dialog and the choice of how an interview runs, all ending with the page.
class JdAnalysisRouteHost final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The job-description routes make it")
    Q_PROPERTY(vantoro::JdAnalysisScreenModel* screen READ screen CONSTANT)

public:
    struct Services {
        JdAnalysisRepository& repository;
        Clock& clock;
        DialogPresenter& dialogs;
        PreferenceStore& preferences;
        NotificationManager& notifications;
        PageNavigator& navigator;
        const AppPlatform& platform;
    };

    // Without a pick action, an analysis used for an interview starts one.
    JdAnalysisRouteHost(const Services& services, std::optional<qint64> initialAttemptId,
                        JdAnalysisCompactMode compactMode, JdAnalysisScreenModel::Actions actions,
                        QObject* parent = nullptr);
    ~JdAnalysisRouteHost() override;
    JdAnalysisRouteHost(const JdAnalysisRouteHost&) = delete;
    JdAnalysisRouteHost& operator=(const JdAnalysisRouteHost&) = delete;

    [[nodiscard]] JdAnalysisScreenModel* screen() const { return m_screen.get(); }

private:
    std::unique_ptr<ScopedDialogPresenter> m_dialogs;
    std::unique_ptr<FileChooser> m_files;
    std::unique_ptr<CopilotEntryActions> m_copilot;
    // Goes first: it picks through the files and starts interviews through the copilot.
    std::unique_ptr<JdAnalysisScreenModel> m_screen;
};

} // namespace vantoro
