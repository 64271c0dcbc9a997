#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>

namespace vantoro {

class CopilotEntryActions;
class UrlLauncher;

// What the copilot page does: its feature entry starts an interview; off the desktop it
// offers the desktop program's download page.
class CopilotMainScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The copilot route makes it")
    Q_PROPERTY(bool showsDownloadPanel READ showsDownloadPanel CONSTANT)

public:
    // Owns `entryActions`; the launcher is app-wide. `website` holds the download page.
    CopilotMainScreenModel(std::unique_ptr<CopilotEntryActions> entryActions, UrlLauncher& launcher, QUrl website,
                           bool showsDownloadPanel, QObject* parent = nullptr);
    ~CopilotMainScreenModel() override;
    CopilotMainScreenModel(const CopilotMainScreenModel&) = delete;
    CopilotMainScreenModel& operator=(const CopilotMainScreenModel&) = delete;
    CopilotMainScreenModel(CopilotMainScreenModel&&) = delete;
    CopilotMainScreenModel& operator=(CopilotMainScreenModel&&) = delete;

    [[nodiscard]] bool showsDownloadPanel() const { return m_showsDownloadPanel; }

    Q_INVOKABLE void startInterview();
    Q_INVOKABLE void openDownloadPage();

private:
    std::unique_ptr<CopilotEntryActions> m_entryActions;
    UrlLauncher& m_launcher;
    QUrl m_website;
    bool m_showsDownloadPanel;
};

} // namespace vantoro
