/*
 * Finds texts that ignore the theme's font scale: it notes each shown text's pixel size at scale
 * 1, switches to 1.5 and compares the same items again.
 */
#include "ui/text_scale_check.h"

#include "ui/core/themes/theme.h"
#include "ui/qml_window.h"
#include "ui/text_items.h"

#include <QFont>
#include <QPointer>

#include <utility>
#include <vector>

namespace vantoro::test {

namespace {

using Sizes = std::vector<std::pair<QPointer<QQuickItem>, int>>;

int pixelSizeOf(const QQuickItem& text)
{
    return text.property("font").value<QFont>().pixelSize();
}

void collectTexts(QQuickItem& item, Sizes& texts)
{
    // Children of a hidden item are hidden too, so the whole branch is skipped.
    if (!item.isVisible())
        return;
    if (isShownText(item))
        texts.emplace_back(&item, pixelSizeOf(item));
    for (QQuickItem* child : item.childItems())
        collectTexts(*child, texts);
}

} // namespace

FontScaleGuard::~FontScaleGuard()
{
    // The theme is shared by the whole process, so a scale left behind would reach later tests.
    Theme::instance().setFontScale(1.0);
}

void FontScaleGuard::set(qreal scale)
{
    Theme::instance().setFontScale(scale);
}

QStringList textsThatDoNotGrow(QmlWindow& window, FontScaleGuard& scale)
{
    // The caller may have set another scale, which would spoil the starting sizes.
    scale.set(1.0);
    window.settle();
    Sizes texts;
    collectTexts(*window.window().contentItem(), texts);
    scale.set(1.5);
    window.settle();

    QStringList unchanged;
    // Without this, a blank window would pass.
    if (texts.empty())
        unchanged.append(u"no texts at all"_qs);
    for (const auto& [text, before] : texts) {
        // The pointer turns null if rescaling destroyed the item.
        if (!text)
            unchanged.append(u"a text that went away"_qs);
        else if (pixelSizeOf(*text) <= before)
            unchanged.append(describeText(*text));
    }
    return unchanged;
}

} // namespace vantoro::test
