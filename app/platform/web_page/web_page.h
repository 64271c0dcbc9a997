#pragma once

#include "platform/web_page/web_page_setup.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QWindow>

#include <memory>
#include <optional>

class QLocalSocket;
class QProcess;

namespace vantoro {

class MethodChannel;
class StreamMessenger;

// One web page, shown by the web page program in a child process so that the web engine is
// loaded only while a page is open. The program starts when the page is first placed on
// screen and ends when the page goes.
class WebPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view models that show web pages")
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    // Where the page shows: a rectangle of a window, in the window's coordinates.
    struct Placement {
        WId window = 0;
        QRect rect{};
        QPoint windowPosition{};
        bool visible = false;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    explicit WebPage(WebPageSetup setup, QObject* parent = nullptr);
    ~WebPage() override;

    [[nodiscard]] const WebPageSetup& setup() const { return m_setup; }
    [[nodiscard]] bool running() const { return m_messenger != nullptr; }

    // The program starts when the page is first placed visibly.
    void place(const Placement& placement);
    // Shows `html` without a base address, now or when the program starts.
    void loadHtml(const QString& html);
    [[nodiscard]] const std::optional<QString>& document() const { return m_document; }
    // Loads the page again, starting the program anew if it ended while the page shows.
    void reload();

signals:
    void runningChanged();
    // What the page's script posted on its bridge, unchecked.
    void messagePosted(const QVariant& message);
    // The page tried to leave for `url` and was held back.
    void leaveRequested(const QUrl& url, bool userInitiated);
    // The main frame finished loading; `error` names the kind of failure ("connection",
    // "dns", "certificate", "http", "program" or "other").
    void loadFinished(bool ok, const QString& error, int code);

private:
    void start();
    // Takes the program's calls.
    void listen();
    void stop();
    void send(const QString& method, const QVariant& arguments);
    void sendPlacement();
    void programEnded();

    WebPageSetup m_setup;
    Placement m_placement;
    std::optional<QString> m_document;
    QPointer<QProcess> m_process;
    std::unique_ptr<QLocalSocket> m_socket;
    std::unique_ptr<StreamMessenger> m_messenger;
    std::unique_ptr<MethodChannel> m_channel;
};

} // namespace vantoro
