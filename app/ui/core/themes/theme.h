/*
 * Carries the app's look to QML as properties of one singleton, while C++ code reaches the same
 * object through instance(). The user's font scale is the only state with a setter, and textFonts
 * and scaled share its notify signal because their results follow it. Colours, spacing and radii
 * are CONSTANT, so a QML binding reads them without watching for a change; a value that starts to
 * vary needs a notify signal first.
 */
#pragma once

#include "ui/core/themes/app_text_style.h"
#include "ui/core/themes/palette.h"
#include "ui/core/themes/scaled_fonts.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class QQmlEngine;
class QJSEngine;

namespace vantoro {

// The app's one light theme: palette, type scale times the user's font scale, spacing.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal fontScale READ fontScale WRITE setFontScale NOTIFY fontScaleChanged)
    // Indexed by `AppTextStyle`.
    Q_PROPERTY(QVariantList textFonts READ textFonts NOTIFY fontScaleChanged)
    Q_PROPERTY(QVariantList textColors READ textColors CONSTANT)
    // Component texts of sizes outside the type scale: `Theme.scaled.font(15, Font.Medium)`.
    Q_PROPERTY(vantoro::ScaledFonts scaled READ scaled NOTIFY fontScaleChanged)

    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor line READ line CONSTANT)
    Q_PROPERTY(QColor strongLine READ strongLine CONSTANT)
    Q_PROPERTY(QColor mutedText READ mutedText CONSTANT)
    Q_PROPERTY(QColor hint READ hint CONSTANT)
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor tileFill READ tileFill CONSTANT)
    Q_PROPERTY(QColor live READ live CONSTANT)
    Q_PROPERTY(QColor toastError READ toastError CONSTANT)
    Q_PROPERTY(QColor success MEMBER m_success CONSTANT)
    Q_PROPERTY(QColor successFill MEMBER m_successFill CONSTANT)
    Q_PROPERTY(QColor caution MEMBER m_caution CONSTANT)
    Q_PROPERTY(QColor cautionFill MEMBER m_cautionFill CONSTANT)
    Q_PROPERTY(QColor accentFill MEMBER m_accentFill CONSTANT)

    Q_PROPERTY(int spacingXs MEMBER m_spacingXs CONSTANT)
    Q_PROPERTY(int spacingSm MEMBER m_spacingSm CONSTANT)
    Q_PROPERTY(int spacingMd MEMBER m_spacingMd CONSTANT)
    Q_PROPERTY(int spacingLg MEMBER m_spacingLg CONSTANT)
    Q_PROPERTY(int spacingXl MEMBER m_spacingXl CONSTANT)
    Q_PROPERTY(int spacingXxl MEMBER m_spacingXxl CONSTANT)
    Q_PROPERTY(int radiusSm MEMBER m_radiusSm CONSTANT)
    Q_PROPERTY(int radiusMd MEMBER m_radiusMd CONSTANT)
    Q_PROPERTY(int radiusLg MEMBER m_radiusLg CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

public:
    // The fonts are not on every machine: each name is followed by one that draws Chinese.
    static const QStringList sansFamilies;
    // Filled by a constructor at program start, so static initialisers in other source files
    // cannot count on it being ready.
    static const QStringList serifFamilies;

    [[nodiscard]] static Theme& instance();
    static Theme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    [[nodiscard]] qreal fontScale() const { return m_fontScale; }
    void setFontScale(qreal scale);

    [[nodiscard]] QFont textFont(AppTextStyle::Value style) const;
    [[nodiscard]] static QColor textColor(AppTextStyle::Value style);
    [[nodiscard]] QVariantList textFonts() const;
    [[nodiscard]] static QVariantList textColors();

    // Built from the current scale on every read, so a binding re-run by fontScaleChanged gets
    // fonts of the new size.
    [[nodiscard]] ScaledFonts scaled() const { return ScaledFonts(m_fontScale); }
    // A sans font of exactly this size, for sizes that already carry a scale (previews).
    Q_INVOKABLE static QFont fixedFont(qreal pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0);
    // Not invokable, so only C++ can call it, unlike fixedFont.
    [[nodiscard]] static QFont fixedSerifFont(qreal pixelSize, int weight = QFont::Normal);

    // Unknown variants and tones from QML fall back to the first one.
    Q_INVOKABLE static QColor buttonFill(int variant);
    // The known variants are 0 to 3 and the known tones 0 to 5. AppButtonVariant::colors and
    // AppBadgeTone::colors have no answer for other numbers, so the fallback has to happen before
    // the int becomes an enum value: variant 4 becomes Primary, tone 6 Neutral.
    Q_INVOKABLE static QColor buttonLabel(int variant);
    Q_INVOKABLE static QColor buttonBorder(int variant);
    Q_INVOKABLE static QColor badgeFill(int tone);
    Q_INVOKABLE static QColor badgeContent(int tone);

    // Static, so C++ can read these colours without an instance; the ones bound with MEMBER are
    // private and reach QML through their properties alone.
    [[nodiscard]] static QColor ink();
    [[nodiscard]] static QColor accent();
    [[nodiscard]] static QColor secondary();
    [[nodiscard]] static QColor line();
    [[nodiscard]] static QColor strongLine();
    [[nodiscard]] static QColor mutedText();
    [[nodiscard]] static QColor hint();
    [[nodiscard]] static QColor pageBackground();
    [[nodiscard]] static QColor danger();
    [[nodiscard]] static QColor surface();
    [[nodiscard]] static QColor tileFill();
    [[nodiscard]] static QColor live();
    [[nodiscard]] static QColor toastError();
    [[nodiscard]] static QString iconFamily();

signals:
    // Handlers read the scale back through the getters, so it must be emitted after m_fontScale
    // holds the new value.
    void fontScaleChanged();

private:
    // Private so that the QML engine has to use create(): for a QML_SINGLETON Qt takes a public
    // default constructor first, and would then make its own Theme apart from instance().
    Theme() = default;

    qreal m_fontScale = 1.0;
    // MEMBER reads these fields directly and CONSTANT makes them read-only for QML. They do not
    // follow the font scale: at 1.5, spacingLg is still 16.
    int m_spacingXs = 4;
    int m_spacingSm = 8;
    int m_spacingMd = 12;
    int m_spacingLg = 16;
    int m_spacingXl = 24;
    int m_spacingXxl = 32;
    int m_radiusSm = 8;
    int m_radiusMd = 12;
    int m_radiusLg = 16;
    // Copies of palette constants, held here because MEMBER can only name a data member of the
    // class.
    QColor m_success = palette::success;
    QColor m_successFill = palette::successFill;
    QColor m_caution = palette::caution;
    QColor m_cautionFill = palette::cautionFill;
    QColor m_accentFill = palette::accentFill;
};

} // namespace vantoro
