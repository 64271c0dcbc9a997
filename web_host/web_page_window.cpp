#include "web_page_window.h"

#include "utils/detached.h"
#include "platform/web_page/web_page_protocol.h"

#include <QGuiApplication>
#include <QJsonValue>
#include <QScreen>
#include <QtWebEngineCore/qwebengineloadinginfo.h>

namespace vantoro::web {

namespace {

namespace protocol = web_page_protocol;

// Larger than any screen; a placement beyond it is refused.
constexpr qint64 kMaxExtent = 1 << 15;

QString errorKind(int domain)
{
    switch (domain) {
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
        return u"connection"_qs;
    case QWebEngineLoadingInfo::DnsErrorDomain:
        return u"dns"_qs;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return u"certificate"_qs;
    case QWebEngineLoadingInfo::HttpErrorDomain:
        return u"http"_qs;
    default:
        return u"other"_qs;
    }
}

std::optional<qint64> numberAt(const QVariantMap& map, const QString& key)
{
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return value.toLongLong();
}

} // namespace

WebPageWindow::WebPageWindow(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , m_channel(protocol::channel, messenger)
{
    m_channel.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> { co_return handle(call); });
    m_clock.start();
}

WebPageWindow::~WebPageWindow()
{
    m_channel.setMethodCallHandler({});
}

MethodResult WebPageWindow::handle(const MethodCall& call)
{
    bool done = false;
    if (call.method == protocol::open) {
        done = open(call.arguments);
    } else if (!m_view) {
        return MethodResult::error(u"not_open"_qs);
    } else if (call.method == protocol::place) {
        done = place(call.arguments);
    } else if (call.method == protocol::loadHtml) {
        const QVariant html = call.arguments.toMap().value(u"html"_qs);
        done = html.typeId() == QMetaType::QString;
        if (done) {
            m_policy->expectDocument();
            emit htmlLoadRequested(html.toString());
        }
    } else if (call.method == protocol::reload) {
        reload();
        done = true;
    } else {
        return MethodResult::notImplemented();
    }
    return done ? MethodResult::success() : MethodResult::error(u"bad_arguments"_qs);
}

bool WebPageWindow::open(const QVariant& arguments)
{
    const std::optional<WebPageSetup> setup = WebPageSetup::fromVariant(arguments);
    if (m_view || !setup)
        return false;
    m_policy.emplace(*setup);
    if (!setup->bridgeName.isEmpty()) {
        m_bridge = std::make_unique<PageBridge>(setup->scriptUrl.toString(), setup->appId);
        connect(m_bridge.get(), &PageBridge::posted, this, [this](const QJsonValue& message) {
            tell(protocol::message, {{u"message"_qs, message.toVariant()}});
        });
        m_webChannel.registerObject(setup->bridgeName, m_bridge.get());
    }
    m_view = std::make_unique<QQuickView>();
    m_view->setFlag(Qt::FramelessWindowHint);
    m_view->installEventFilter(this);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setInitialProperties({{u"page"_qs, QVariant::fromValue(static_cast<QObject*>(this))}});
    m_view->setSource(QUrl(u"qrc:/web_host/WebPageArea.qml"_qs));
    if (!setup->address.isEmpty())
        emit addressLoadRequested(setup->address);
    return true;
}

bool WebPageWindow::place(const QVariant& arguments)
{
    const QVariantMap map = arguments.toMap();
    const auto window = numberAt(map, u"window"_qs);
    const auto x = numberAt(map, u"x"_qs);
    const auto y = numberAt(map, u"y"_qs);
    const auto width = numberAt(map, u"width"_qs);
    const auto height = numberAt(map, u"height"_qs);
    const auto screenX = numberAt(map, u"screenX"_qs);
    const auto screenY = numberAt(map, u"screenY"_qs);
    const QVariant visible = map.value(u"visible"_qs);
    const auto inRange
        = [](const std::optional<qint64>& value, qint64 low) { return value && *value >= low && *value <= kMaxExtent; };
    if (!window || !inRange(x, -kMaxExtent) || !inRange(y, -kMaxExtent) || !inRange(width, 0) || !inRange(height, 0)
        || !inRange(screenX, -kMaxExtent) || !inRange(screenY, -kMaxExtent) || visible.typeId() != QMetaType::Bool)
        return false;

    // Inside the app's own window where the platform lets another program's window be a
    // parent; elsewhere the page floats at the same place on the screen.
    const auto appWindow = static_cast<WId>(*window);
    const bool embeds = QGuiApplication::platformName() == u"xcb" && appWindow != 0;
    if (embeds && (!m_appWindow || m_appWindow->winId() != appWindow)) {
        // The old parent goes once the view has left it.
        const std::unique_ptr<QWindow> previous = std::move(m_appWindow);
        m_appWindow.reset(QWindow::fromWinId(appWindow));
        m_view->setParent(m_appWindow.get());
    }
    QRect rect(static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*width), static_cast<int>(*height));
    if (!m_appWindow)
        rect.translate(static_cast<int>(*screenX), static_cast<int>(*screenY));
    // No more of the page can show than the screens hold; a larger window makes the engine
    // draw beyond its means and end.
    rect.setSize(rect.size().boundedTo(m_view->screen()->virtualSize()));
    m_view->setGeometry(rect);
    m_placedVisible = visible.toBool();
    showOnceLoaded();
    return true;
}

// A window shown before its page has loaded shows, for a moment, whatever lay on the
// screen before it; the app draws its own waiting state underneath until then.
void WebPageWindow::showOnceLoaded()
{
    m_view->setVisible(m_placedVisible && m_loadedOnce && !m_view->geometry().isEmpty());
}

void WebPageWindow::reload()
{
    // A page whose address never loaded has nothing to reload yet.
    if (!m_loadedOnce && !m_policy->setup().address.isEmpty())
        emit addressLoadRequested(m_policy->setup().address);
    else
        emit reloadRequested();
}

bool WebPageWindow::follows(const QUrl& url, bool isMainFrame)
{
    if (!m_policy)
        return false;
    const bool followed = m_policy->follows(url, isMainFrame);
    // A page's script may try to leave at any time; only a step right after the user's own
    // press counts as theirs.
    if (!followed && isMainFrame && url.scheme() != u"data")
        tell(protocol::leave,
             {{u"url"_qs, url.toString()}, {u"userInitiated"_qs, m_activation.consume(m_clock.elapsed())}});
    return followed;
}

bool WebPageWindow::followsNewWindow(const QUrl& url, bool userInitiated)
{
    if (m_policy && isOnSite(url, m_policy->setup().site))
        return true;
    tell(protocol::leave, {{u"url"_qs, url.toString()}, {u"userInitiated"_qs, userInitiated}});
    return false;
}

bool WebPageWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_view.get()
        && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin))
        m_activation.grant(m_clock.elapsed());
    return QObject::eventFilter(watched, event);
}

void WebPageWindow::finishLoading(bool ok, int errorDomain, int errorCode)
{
    m_loadedOnce = m_loadedOnce || ok;
    showOnceLoaded();
    tell(protocol::loaded,
         {{u"ok"_qs, ok}, {u"error"_qs, ok ? QString() : errorKind(errorDomain)}, {u"code"_qs, qint64{errorCode}}});
}

void WebPageWindow::tell(const QString& method, const QVariantMap& arguments)
{
    runDetached(this, m_channel.invokeMethod(method, arguments));
}

} // namespace vantoro::web
