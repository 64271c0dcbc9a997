#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace vantoro::test {

// One picture of a screen's scene: in which language, at which window size.
struct Shot {
    QString scene;
    QString language;
    QSize size;
};

// Every scene in both languages, at the desktop window's size and at a phone's.
inline std::vector<Shot> everyShotOf(std::initializer_list<QString> scenes)
{
    std::vector<Shot> shots;
    for (const QString& scene : scenes) {
        for (const QString& language : {u"zh"_qs, u"en"_qs}) {
            for (const QSize size : {QSize(1280, 832), QSize(390, 844)})
                shots.push_back({scene, language, size});
        }
    }
    return shots;
}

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

// How a shot's picture is named: "scene-language-WxH".
inline QString shotFileName(const Shot& shot)
{
    return u"%1-%2-%3x%4"_qs.arg(shot.scene, shot.language).arg(shot.size.width()).arg(shot.size.height());
}

// Keeps `image` as "`name`.png" in the folder VANTORO_UI_SHOTS names, for looking at;
// without that setting it keeps nothing.
inline void keepPicture(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("VANTORO_UI_SHOTS");
    if (folder.isEmpty())
        return;
    const QString path = folder + u'/' + name + u".png"_qs;
    // A name may hold a subfolder, as the phone's pictures do.
    QDir().mkpath(QFileInfo(path).path());
    image.save(path);
}

} // namespace vantoro::test
