/*
 * Picks the text shown in place of an avatar, either the first code unit or the first whole
 * grapheme of a name.
 */
#include "ui/resume/view/resume_avatar_initial.h"

#include <QTextBoundaryFinder>

namespace vantoro {

namespace {

const QString unknownInitial = u"?"_qs;

} // namespace

QString compactAvatarInitial(const QString& name)
{
    if (name.isEmpty())
        return unknownInitial;
    return QString(name.front()).toUpper();
}

QString expandedAvatarInitial(const QString& name)
{
    if (name.isEmpty())
        return unknownInitial;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    // The finder returns -1 when it finds no boundary; the whole name is then used.
    const qsizetype end = graphemes.toNextBoundary();
    return name.left(end > 0 ? end : name.size()).toUpper();
}

} // namespace vantoro
