#pragma once

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

namespace vantoro {

// The space a typeset formula takes in a text document's layout. It draws nothing: the view puts
// the formula's image over that space, as Qt Quick's text item draws inline objects too high.
// A formula wider than its line takes the line's width and room below for a scroll bar, so that
// it scrolls on its own and the text around it keeps wrapping to the column.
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
    // Below a formula too wide for its line, for the bar that scrolls it.
    static constexpr qreal scrollBarHeight = 10;

    using QObject::QObject;

    // The width the formula at `position` is given on its line: all of it while it fits.
    [[nodiscard]] static qreal shownWidth(const QTextDocument& document, int position, const QTextFormat& format);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

} // namespace vantoro
