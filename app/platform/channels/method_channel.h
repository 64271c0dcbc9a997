#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_call.h"
#include "platform/channels/method_result.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>

namespace vantoro {

// Calls methods on the other side of a named channel, and answers the other side's calls.
// A cheap handle: the handler lives in the messenger, which must outlive every channel on it.
class MethodChannel {
public:
    using Handler = std::function<QCoro::Task<MethodResult>(MethodCall call)>;

    MethodChannel(QString name, BinaryMessenger& messenger);

    // Ok with the value answered; Error with a PlatformException for an error answer, a
    // MissingPluginException when nobody implements the method, a FormatException when the
    // arguments or the reply do not fit the codec.
    [[nodiscard]] QCoro::Task<Result<QVariant>> invokeMethod(QString method, QVariant arguments = {}) const;

    // An empty handler removes the current one. A call that cannot be decoded is answered
    // with a "bad_message" error.
    void setMethodCallHandler(Handler handler);

private:
    QString m_name;
    BinaryMessenger* m_messenger;
};

} // namespace vantoro
