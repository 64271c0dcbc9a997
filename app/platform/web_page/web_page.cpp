/*
 * Shows a web page by running it in a separate program and talking to that program over a socket
 * pair. The first visible placement with a window starts it: the channel is set up, the process
 * launched, and the setup sent. Calls from the program come back through the handler set in listen
 * and leave as signals. The page ends the program through stop, while programEnded cleans up when
 * the other side closes first. Placement and document are stored here, so they outlast a single
 * run of the program.
 */
#include "platform/web_page/web_page.h"

#include "platform/channels/method_channel.h"
#include "platform/channels/stream_messenger.h"
#include "utils/detached.h"
#include "platform/web_page/web_page_program.h"
#include "platform/web_page/web_page_protocol.h"

#include <QLocalSocket>
#include <QProcess>

#include <array>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantoro {

namespace {

namespace protocol = web_page_protocol;

// The descriptor the program finds its end of the channel on.
constexpr int kChildChannelFd = 3;

MethodResult refused()
{
    return MethodResult::error(u"bad_arguments"_qs);
}

} // namespace

WebPage::WebPage(WebPageSetup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
}

WebPage::~WebPage()
{
    stop();
}

void WebPage::place(const Placement& placement)
{
    if (placement == m_placement)
        return;
    m_placement = placement;
    // Without a window to sit in, or while hidden, the page costs no process; the placement is
    // just remembered.
    if (!running() && m_placement.visible && m_placement.window != 0)
        start();
    sendPlacement();
}

void WebPage::loadHtml(const QString& html)
{
    // Kept for programs started later, since the send below has no effect while none is running.
    m_document = html;
    send(protocol::loadHtml, QVariantMap{{u"html"_qs, html}});
}

void WebPage::reload()
{
    // Once the program has ended, a reload means starting a new one, but only for a page that is
    // visible.
    if (running())
        send(protocol::reload, {});
    else if (m_placement.visible)
        start();
}

void WebPage::start()
{
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of other programs started by this process. A stray copy of
    // an end would stop the peer from noticing that the channel has closed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        emit loadFinished(false, u"program"_qs, 0);
        return;
    }
    const int childEnd = ends[1];
    auto socket = std::make_unique<QLocalSocket>();
    // The socket owns ends[0] only once this succeeds; until then both descriptors have to be
    // closed by hand.
    if (!socket->setSocketDescriptor(ends[0])) {
        ::close(ends[0]);
        ::close(childEnd);
        emit loadFinished(false, u"program"_qs, 0);
        return;
    }
    m_socket = std::move(socket);
    m_messenger = std::make_unique<StreamMessenger>(*m_socket);
    m_channel = std::make_unique<MethodChannel>(protocol::channel, *m_messenger);
    // The handler is in place before the process starts, so the program's first call already finds
    // it.
    listen();
    // A program that fails or ends closes its end of the channel too.
    connect(m_messenger.get(), &StreamMessenger::closed, this, &WebPage::programEnded, Qt::QueuedConnection);

    auto* process = new QProcess(this);
    m_process = process;
    process->setProgram(webPageProgram());
    process->setArguments({protocol::channelFdArgument, QString::number(kChildChannelFd)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process->setChildProcessModifier([childEnd] {
        // Calling dup2 with equal numbers does nothing and would leave close-on-exec set, so the
        // flag is cleared directly. Otherwise the copy comes without the flag: an end numbered 7
        // becomes 3, and 7 itself closes at exec.
        if (childEnd == kChildChannelFd)
            ::fcntl(childEnd, F_SETFD, 0);
        else
            ::dup2(childEnd, kChildChannelFd);
    });
    // The child has its own copy after the fork, so this process closes childEnd next. If it
    // stayed open here, the end of the program would not close the channel.
    process->start();
    ::close(childEnd);

    emit runningChanged();
    // A new program loads the address, or the last document, as it opens.
    send(protocol::open, m_setup.toVariant());
    if (m_document)
        send(protocol::loadHtml, QVariantMap{{u"html"_qs, *m_document}});
}

void WebPage::listen()
{
    QPointer<WebPage> self(this);
    m_channel->setMethodCallHandler([self](MethodCall call) -> QCoro::Task<MethodResult> {
        const QVariantMap arguments = call.arguments.toMap();
        // The handler can be called after the page is gone, so the guarded pointer is tested
        // before a signal is emitted through it.
        if (!self || call.arguments.typeId() != QMetaType::QVariantMap)
            co_return refused();
        if (call.method == protocol::message) {
            emit self->messagePosted(arguments.value(u"message"_qs));
            co_return MethodResult::success();
        }
        if (call.method == protocol::leave) {
            const QVariant url = arguments.value(u"url"_qs);
            const QVariant userInitiated = arguments.value(u"userInitiated"_qs);
            if (url.typeId() != QMetaType::QString || userInitiated.typeId() != QMetaType::Bool)
                co_return refused();
            // Strict parsing turns a malformed address into an invalid QUrl instead of quietly
            // correcting it.
            emit self->leaveRequested(QUrl(url.toString(), QUrl::StrictMode), userInitiated.toBool());
            co_return MethodResult::success();
        }
        if (call.method == protocol::loaded) {
            const QVariant ok = arguments.value(u"ok"_qs);
            const QVariant error = arguments.value(u"error"_qs);
            const QVariant code = arguments.value(u"code"_qs);
            // The code has to arrive as a 64-bit integer; a variant holding a plain int is
            // refused.
            if (ok.typeId() != QMetaType::Bool || error.typeId() != QMetaType::QString
                || code.typeId() != QMetaType::LongLong)
                co_return refused();
            emit self->loadFinished(ok.toBool(), error.toString(), static_cast<int>(code.toLongLong()));
            co_return MethodResult::success();
        }
        co_return MethodResult::notImplemented();
    });
}

// Emits no signal itself, as the destructor uses it too; programEnded announces the change after
// calling it.
void WebPage::stop()
{
    if (!running())
        return;
    // Taken down from the top: the channel refers to the messenger, and the messenger to the
    // socket.
    m_channel.reset();
    m_messenger.reset();
    // The program ends when its end of the channel closes; a program that hangs is killed.
    m_socket.reset();
    if (QProcess* process = m_process) {
        // Late signals of the ending process must no longer reach this page, which may already be
        // in its destructor.
        disconnect(process, nullptr, this, nullptr);
        endWebPageProgram(process);
    }
    m_process = nullptr;
}

void WebPage::programEnded()
{
    // The queued connection keeps the messenger from being destroyed inside its own signal. It
    // also means this call can arrive after stop has already run.
    if (!running())
        return;
    // Read before runningChanged goes out, because its listeners may hide or move the page. A page
    // that was hidden ends without a failure report.
    const bool shown = m_placement.visible;
    stop();
    emit runningChanged();
    if (shown)
        emit loadFinished(false, u"program"_qs, 0);
}

void WebPage::send(const QString& method, const QVariant& arguments)
{
    // The call runs detached, so the caller neither waits for the reply nor learns of a failure.
    if (m_channel)
        runDetached(this, m_channel->invokeMethod(method, arguments));
}

void WebPage::sendPlacement()
{
    // The whole placement goes out each time, even when a single field has changed.
    send(protocol::place,
         QVariantMap{
             {u"window"_qs, static_cast<qint64>(m_placement.window)},
             {u"x"_qs, m_placement.rect.x()},
             {u"y"_qs, m_placement.rect.y()},
             {u"width"_qs, m_placement.rect.width()},
             {u"height"_qs, m_placement.rect.height()},
             {u"screenX"_qs, m_placement.windowPosition.x()},
             {u"screenY"_qs, m_placement.windowPosition.y()},
             {u"visible"_qs, m_placement.visible},
         });
}

} // namespace vantoro
