#include "platform/channels/stream_messenger.h"
#include "platform/web_page/web_page_protocol.h"
#include "web_page_window.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

QtMessageHandler forwardedMessages = nullptr;

// Qt 6.4's web engine module registers three of its value types in a way that its QML
// engine warns about on every start; they say nothing about the app or the page.
void dropEngineTypeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"QWebEngine")
        && message.endsWith(u"You should not use it as a QML type."))
        return;
    forwardedMessages(type, context, message);
}

} // namespace

// Shows one web page for the app that started it, over the channel whose descriptor it is
// given, and ends when the app closes that channel.
int main(int argc, char* argv[])
{
    forwardedMessages = qInstallMessageHandler(dropEngineTypeWarnings);
    // The engine's description of its graphics set-up, on every start.
    QLoggingCategory::setFilterRules(u"qt.webenginecontext.info=false"_qs);
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(u"Tervask"_qs);
    QGuiApplication::setApplicationName(u"Vantoro"_qs);

    const QStringList arguments = QGuiApplication::arguments();
    bool isNumber = false;
    const int channelFd = arguments.size() == 3 && arguments.at(1) == vantoro::web_page_protocol::channelFdArgument
        ? arguments.at(2).toInt(&isNumber)
        : -1;
    QLocalSocket socket;
    if (!isNumber || channelFd < 0 || !socket.setSocketDescriptor(channelFd))
        return 2;

    vantoro::StreamMessenger messenger(socket);
    QObject::connect(&messenger, &vantoro::StreamMessenger::closed, &application, &QCoreApplication::quit);
    vantoro::web::WebPageWindow page(messenger);
    return QGuiApplication::exec();
}
