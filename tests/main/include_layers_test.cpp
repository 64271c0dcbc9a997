/*
 * Scans the C++ sources of the app folder and reports quoted includes that lead from a lower
 * folder layer to a higher one. The order of the kFloors list is the rule itself: a path is turned
 * into its index there, and an include breaks the rule when the header's index is larger than the
 * file's own. One test runs the scan on the real folder named at compile time, the other checks
 * the path-to-index step on fixed examples.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The app's folders from the bottom up: code may include its own floor and those below it.
const QStringList kFloors{
    u"utils"_qs,       u"config"_qs, u"domain"_qs, u"platform"_qs, u"data/services"_qs, u"data/repositories"_qs,
    u"application"_qs, u"l10n"_qs,   u"ui"_qs,     u"routing"_qs,  u"main"_qs,
};

// The floor a path inside app/ lies on, or -1 for one outside every floor.
qsizetype floorOf(const QString& path)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < kFloors.size(); ++i) {
        // The added slash makes whole folder names match: uiutils/x.h does not start with ui/ and
        // stays at -1.
        if (path.startsWith(kFloors[i] + u'/'))
            found = i;
    }
    return found;
}

// "<file> includes <header>" for every include in app/ that reaches a higher floor.
QStringList includesThatReachUp(const QString& appFolder)
{
    static const QRegularExpression include(uR"re(^\s*#\s*include\s+"([^"]+)")re"_qs,
                                            QRegularExpression::MultilineOption);
    QStringList upward;
    QDirIterator files(appFolder, {u"*.h"_qs, u"*.cpp"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next().mid(appFolder.size() + 1);
        QFile file(files.filePath());
        // An unreadable file becomes a finding, so the test fails instead of passing over it.
        if (!file.open(QIODevice::ReadOnly))
            return {u"cannot read "_qs + path};
        const qsizetype own = floorOf(path);
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString header = match.next().captured(1);
            // A utils file (0) naming a data/services header (4) is listed, the reverse is not. A
            // header outside the floors is -1 and never counts as higher.
            if (floorOf(header) > own)
                upward.append(path + u" includes "_qs + header);
        }
    }
    return upward;
}

TEST(IncludeLayersTest, NoIncludeInTheAppReachesAHigherFloor)
{
    const QString appFolder = QStringLiteral(VANTORO_APP_SOURCE_DIR);
    // With a wrong folder the scan would find no files and the check below would pass on nothing.
    ASSERT_TRUE(QDir(appFolder).exists(u"main"_qs)) << appFolder.toStdString();
    const QStringList upward = includesThatReachUp(appFolder);
    EXPECT_TRUE(upward.isEmpty()) << upward.join(u'\n').toStdString();
}

TEST(IncludeLayersTest, FloorsAreReadFromTheFolderPath)
{
    const struct {
        QString path;
        QString floor;
    } cases[] = {
        {u"utils/result.h"_qs, u"utils"_qs},
        {u"data/services/api/base_api_client.h"_qs, u"data/services"_qs},
        {u"data/repositories/auth/auth_repository.h"_qs, u"data/repositories"_qs},
        {u"ui/core/themes/theme.h"_qs, u"ui"_qs},
        {u"main/main_app.h"_qs, u"main"_qs},
    };
    for (const auto& [path, floor] : cases)
        EXPECT_EQ(floorOf(path), kFloors.indexOf(floor)) << path.toStdString();
    EXPECT_EQ(floorOf(u"result.h"_qs), -1);
    EXPECT_EQ(floorOf(u"uiutils/x.h"_qs), -1);
}

} // namespace
} // namespace vantoro
