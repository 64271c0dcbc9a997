#pragma once

#include "ui/core/qr/qr_code_matrix.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

// A QR code of `text` filling the item's square, dark modules on a transparent ground,
// each module's edges on whole pixels so it stays sharp at any size.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // False when the text is too long for a QR code; nothing is drawn then.
    Q_PROPERTY(bool valid READ valid NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool valid() const { return m_matrix.has_value(); }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();

private:
    QString m_text;
    QColor m_color{Qt::black};
    std::optional<QrCodeMatrix> m_matrix;
};

} // namespace vantoro
