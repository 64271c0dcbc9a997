#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

const QString moduleFolder = u":/qt/qml/Vantoro"_qs;

QStringList moduleQmlFiles()
{
    QStringList files;
    QDirIterator it(moduleFolder, {u"*.qml"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// The test build compiles the module's QML to bytecode only, which checks its syntax but not its
// imports and types, so a file no screen test happens to open would reach a user with those
// errors unseen.
TEST(QmlModuleLoadTest, everyFileOfTheModuleCompilesWithoutErrorOrWarning)
{
    const QStringList files = moduleQmlFiles();
    // The module holds hundreds of files; a handful means the resource path moved.
    ASSERT_GT(files.size(), 100);

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_qs);
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&warnings](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            warnings.append(error.toString());
    });

    for (const QString& file : files) {
        QQmlComponent component(&engine, QUrl(u"qrc"_qs + file), QQmlComponent::PreferSynchronous);
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
} // namespace vantoro::test
