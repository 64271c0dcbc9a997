#pragma once

#include "platform/web_page/web_page.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The place of a web page on screen: it hands its rectangle in the window to the page, which
// the web page program then covers.
class WebPageView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::WebPage* page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit WebPageView(QQuickItem* parent = nullptr);
    ~WebPageView() override;

    [[nodiscard]] WebPage* page() const { return m_page; }
    void setPage(WebPage* page);

signals:
    void pageChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void updatePlacement();
    void watchWindow(QQuickWindow* window);

    QPointer<WebPage> m_page;
    QPointer<QQuickWindow> m_window;
};

} // namespace vantoro
