#pragma once

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

namespace vantoro {

// The space a typeset formula takes in a text document's layout. It draws nothing: the view puts
// the formula's image over that space, as Qt Quick's text item draws inline objects too high.
class MathTextObject final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int type = QTextFormat::UserObject + 1;
    enum Property {
        FormulaIndex = QTextFormat::UserProperty + 1,
        Width,
        Height,
        Ascent,
        Descent,
    };

    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

} // namespace vantoro
