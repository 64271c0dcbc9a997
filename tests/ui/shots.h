#pragma once

#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vantoro::test {

// One picture of a screen's scene: in which language, at which window size.
struct Shot {
    QString scene;
    QString language;
    QSize size;
};

inline void PrintTo(const Shot& shot, std::ostream* out)
{
    *out << shot.scene.toStdString() << ' ' << shot.language.toStdString() << ' ' << shot.size.width() << 'x'
         << shot.size.height();
}

// A name GoogleTest accepts for the shot's test: letters, digits and underscores.
inline std::string shotName(const testing::TestParamInfo<Shot>& info)
{
    QString name = info.param.scene + u'_' + info.param.language + u'_' + QString::number(info.param.size.width());
    for (QChar& character : name) {
        if (!character.isLetterOrNumber())
            character = u'_';
    }
    return name.toStdString();
}

} // namespace vantoro::test
