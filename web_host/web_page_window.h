#pragma once

#include "page_bridge.h"
#include "platform/channels/method_channel.h"
#include "utils/user_activation.h"
#include "platform/web_page/web_page_setup.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQmlWebChannel>
#include <QQuickView>

#include <memory>
#include <optional>

namespace vantoro::web {

// The one page this program shows for the app: the app opens it, places it over its own
// window and hands it documents; the page's messages, held-back navigations and load
// outcomes go back to the app.
class WebPageWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlWebChannel* channel READ channel CONSTANT)
    Q_PROPERTY(bool hasBridge READ hasBridge CONSTANT)

public:
    explicit WebPageWindow(BinaryMessenger& messenger, QObject* parent = nullptr);
    ~WebPageWindow() override;

    [[nodiscard]] QQmlWebChannel* channel() { return &m_webChannel; }
    [[nodiscard]] bool hasBridge() const { return m_bridge != nullptr; }

    Q_INVOKABLE bool follows(const QUrl& url, bool isMainFrame);
    Q_INVOKABLE bool followsNewWindow(const QUrl& url, bool userInitiated);
    Q_INVOKABLE void finishLoading(bool ok, int errorDomain, int errorCode);

protected:
    // Notes the user's presses on the page.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void htmlLoadRequested(const QString& html);
    void addressLoadRequested(const QUrl& address);
    void reloadRequested();

private:
    MethodResult handle(const MethodCall& call);
    bool open(const QVariant& arguments);
    bool place(const QVariant& arguments);
    void showOnceLoaded();
    void reload();
    void tell(const QString& method, const QVariantMap& arguments);

    MethodChannel m_channel;
    std::optional<WebPageNavigationPolicy> m_policy;
    bool m_loadedOnce = false;
    bool m_placedVisible = false;
    QElapsedTimer m_clock;
    UserActivation m_activation;
    QQmlWebChannel m_webChannel;
    std::unique_ptr<PageBridge> m_bridge;
    // Declared before the view, which becomes its child while the page shows inside it.
    std::unique_ptr<QWindow> m_appWindow;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace vantoro::web
