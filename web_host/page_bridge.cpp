/*
 * Keeps two texts fixed at construction and turns a page's call into a signal that WebPageWindow
 * relays.
 */
#include "page_bridge.h"

namespace vantoro::web {

PageBridge::PageBridge(QString scriptUrl, QString appId, QObject* parent)
    : QObject(parent)
    , m_scriptUrl(std::move(scriptUrl))
    , m_appId(std::move(appId))
{
}

void PageBridge::postMessage(const QJsonValue& message)
{
    emit posted(message);
}

} // namespace vantoro::web
