/*
 * Writes the members in list order: the name "Point" with x 1 and y 2 gives "Point(x: 1, y: 2)",
 * and an empty list gives "Point()".
 */
#include "utils/text_form.h"

#include <QStringList>

namespace vantoro {

QString textForm(const char* name, std::initializer_list<std::pair<const char*, QString>> members)
{
    QStringList parts;
    for (const auto& [member, value] : members)
        parts.append(QString::fromLatin1(member) + u": "_qs + value);
    return QString::fromLatin1(name) + u'(' + parts.join(u", "_qs) + u')';
}

} // namespace vantoro
