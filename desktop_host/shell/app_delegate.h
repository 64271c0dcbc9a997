#pragma once

#include <QObject>

#include <functional>

class QWindow;

namespace vantoro::host {

class Tray;

// The program's presence on the desktop: the tray item that shows the main window or quits, and
// what closing the window and a second start do. With a tray, closing only hides the window; a
// desktop without one could neither see nor quit a hidden program, so there closing quits.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    // Whether an interview records right now.
    using Recording = std::function<bool()>;

    // The window and the tray must outlive the delegate.
    AppDelegate(QWindow& mainWindow, Tray& tray, Recording recording, QObject* parent = nullptr);

    void showMainWindow();
    // A second start of the program asked for the window; a visible one is left as it is.
    void handleReopen();

    [[nodiscard]] static QString stillRecordingTitle();
    [[nodiscard]] static QString stillRecordingMessage();

Q_SIGNALS:
    // The user asked to quit; the program stops capture and goes.
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow* m_mainWindow;
    Tray* m_tray;
    Recording m_recording;
    // The tray says once per run that a hidden window still records.
    bool m_toldStillRecording = false;
};

} // namespace vantoro::host
