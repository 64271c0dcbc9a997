/*
 * Saves typed values through one store object and reads them back through a second one opened on
 * the same path, so the checks see the JSON file and not only memory. The fixture gives each test
 * its own temporary directory, and writeFile() plants damaged content before a store is opened.
 * The failure tests provoke a refused save, by a directory in the way or by a limit on file size,
 * and then look for the last good state. The damage tests expect the original bytes in a sibling
 * file with .unreadable in its name.
 */
#include "platform/preferences/json_file_preference_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace vantoro {
namespace {

class JsonFilePreferenceStoreTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // The nested directory does not exist at first, so a store has to create it before a save can
    // succeed. m_dir must stay declared above, as members are initialised in declaration order and
    // this path is built from it.
    QString m_path = m_dir.filePath(u"nested/preferences.json"_qs);

    // A failed ASSERT_TRUE returns from this helper alone, so the calling test goes on with the
    // failure recorded. The bytes are flushed when the QFile is destroyed on return.
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(JsonFilePreferenceStoreTest, EveryKindReadsBackWithItsKindAfterReopening)
{
    {
        JsonFilePreferenceStore store(m_path);
        ASSERT_TRUE(store.set(u"text"_qs, u"你好"_qs).ok());
        // This is -(2^53 + 1), which a double cannot hold: a detour through one would read back as
        // -9007199254740992.
        ASSERT_TRUE(store.set(u"integer"_qs, qint64{-9007199254740993}).ok());
        ASSERT_TRUE(store.set(u"real"_qs, 1.0).ok());
        ASSERT_TRUE(store.set(u"flag"_qs, false).ok());
        // A null QString compares equal to an empty one, so the check below pins that the element
        // is kept, not that it stays null.
        ASSERT_TRUE(store.set(u"list"_qs, QStringList{u"a"_qs, QString()}).ok());
    }
    JsonFilePreferenceStore reopened(m_path);
    EXPECT_EQ(reopened.get<QString>(u"text"_qs).value(), u"你好"_qs);
    EXPECT_EQ(reopened.get<qint64>(u"integer"_qs).value(), -9007199254740993);
    EXPECT_EQ(reopened.get<double>(u"real"_qs).value(), 1.0); // stays a real, not an integer
    EXPECT_EQ(reopened.get<bool>(u"flag"_qs).value(), false);
    EXPECT_EQ(reopened.get<QStringList>(u"list"_qs).value(), (QStringList{u"a"_qs, QString()}));
    EXPECT_EQ(reopened.keys().value().size(), 5);
}

TEST_F(JsonFilePreferenceStoreTest, MissingKeyIsEmptyAndWrongKindIsAFormatError)
{
    JsonFilePreferenceStore store(m_path);
    ASSERT_TRUE(store.set(u"INTERVIEW_SILENCE_TIMEOUT"_qs, u"soon"_qs).ok());

    // Absence is a success that holds an empty optional, while a value of another kind is a
    // failure, so callers can tell the two apart.
    const auto missing = store.get<qint64>(u"absent"_qs);
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(missing.value().has_value());

    const auto wrong = store.get<qint64>(u"INTERVIEW_SILENCE_TIMEOUT"_qs);
    ASSERT_TRUE(wrong.error());
    EXPECT_TRUE(dynamic_cast<const FormatException*>(wrong.failure().get()));
}

TEST_F(JsonFilePreferenceStoreTest, RemoveDeletesOnlyThatKeyAndMissingKeySucceeds)
{
    JsonFilePreferenceStore store(m_path);
    ASSERT_TRUE(store.set(u"a"_qs, true).ok());
    ASSERT_TRUE(store.set(u"b"_qs, true).ok());
    EXPECT_TRUE(store.remove(u"a"_qs).ok());
    EXPECT_TRUE(store.remove(u"never"_qs).ok());

    JsonFilePreferenceStore reopened(m_path);
    // The second store reads the file, which proves that the removal was saved and not just made
    // in memory.
    EXPECT_EQ(reopened.keys().value(), QStringList{u"b"_qs});
}

TEST_F(JsonFilePreferenceStoreTest, RefusedWriteIsAnErrorAndMemoryKeepsTheStoredState)
{
    JsonFilePreferenceStore store(m_path);
    ASSERT_TRUE(store.set(u"a"_qs, u"kept"_qs).ok());
    // A directory where the file must go makes every save fail.
    QFile::remove(m_path);
    ASSERT_TRUE(QDir().mkpath(m_path));

    EXPECT_TRUE(store.set(u"a"_qs, u"lost"_qs).error());
    EXPECT_TRUE(store.remove(u"a"_qs).error());
    // A failed set or remove must leave memory as it was, or the running program would show a
    // value that is gone at the next start.
    EXPECT_EQ(store.get<QString>(u"a"_qs).value(), u"kept"_qs);
}

// Files of this process may grow to `bytes` while it lives: past that, writes fail as on a full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process at a write past the limit; ignored, it lets that write
    // return an error instead. The initialiser list ignores it before the limit takes effect.
    explicit FileSizeLimit(rlim_t bytes)
        : m_previousSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        // The hard limit stays as it was, so that an unprivileged process may raise the soft one
        // again in the destructor.
        limited.rlim_cur = bytes;
        m_applied = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        // This comes after the limit is put back, so no write can meet the lowered limit with the
        // default action in force.
        std::signal(SIGXFSZ, m_previousSignal);
    }
    // A copy would put the limit and the signal handler back twice.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit. The test asserts it, because the write would
    // otherwise just succeed.
    [[nodiscard]] bool applied() const { return m_applied; }

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int);
    bool m_applied = false;
};

TEST_F(JsonFilePreferenceStoreTest, AWriteThatDoesNotReachTheDiskWholeFailsAndKeepsTheFile)
{
    JsonFilePreferenceStore store(m_path);
    ASSERT_TRUE(store.set(u"app_locale"_qs, u"en"_qs).ok());
    QFile before(m_path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    before.close();

    {
        // Room for the old file but not for the new one: its bytes fail only at the flush.
        const FileSizeLimit full(static_cast<rlim_t>(stored.size()) + 8);
        ASSERT_TRUE(full.applied());
        // The new key alone has 14 characters, more than the 8 spare bytes, so the larger file
        // cannot fit.
        const Result<void> written = store.set(u"app_font_scale"_qs, 1.3);
        ASSERT_TRUE(written.error());
        EXPECT_TRUE(dynamic_cast<const StorageException*>(written.failure().get()));
    }

    QFile after(m_path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    // A temporary file left behind under a visible name would make this list longer.
    EXPECT_EQ(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files), QStringList{u"preferences.json"_qs});
    EXPECT_FALSE(store.get<double>(u"app_font_scale"_qs).value().has_value());
    JsonFilePreferenceStore reopened(m_path);
    EXPECT_EQ(reopened.get<QString>(u"app_locale"_qs).value(), u"en"_qs);
    EXPECT_FALSE(reopened.get<double>(u"app_font_scale"_qs).value().has_value());
    EXPECT_FALSE(QFileInfo::exists(m_path + u".unreadable"_qs));
}

TEST_F(JsonFilePreferenceStoreTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty)
{
    writeFile("{not json");
    JsonFilePreferenceStore store(m_path);

    EXPECT_TRUE(store.keys().value().isEmpty());
    // The copy is read after this save, so a save that overwrote the damaged bytes would be
    // noticed too.
    ASSERT_TRUE(store.set(u"fresh"_qs, true).ok());

    QFile aside(m_path + u".unreadable"_qs);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{not json"));
}

TEST_F(JsonFilePreferenceStoreTest, AFileNestedTooDeepIsSetAsideAndTheStoreWorksOn)
{
    // The brackets balance, so this is well-formed JSON that is refused for its depth and not for
    // its syntax.
    const QByteArray deep = R"({"app_locale":"en","k":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    writeFile(deep);
    JsonFilePreferenceStore store(m_path);

    // The file is refused as a whole: even app_locale, which stands before the deep part, is not
    // taken over.
    EXPECT_TRUE(store.keys().value().isEmpty());
    ASSERT_TRUE(store.set(u"fresh"_qs, true).ok());
    EXPECT_EQ(JsonFilePreferenceStore(m_path).keys().value(), QStringList{u"fresh"_qs});
    QFile aside(m_path + u".unreadable"_qs);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), deep);
}

TEST_F(JsonFilePreferenceStoreTest, EveryDamagedFileKeepsItsOwnPrivateSalvageCopy)
{
    // The second one is valid JSON, but its root is an array and not an object, which counts as
    // damage too.
    const QByteArray damaged[] = {"{first", "[\"second\"]", "third"};
    for (const QByteArray& bytes : damaged) {
        writeFile(bytes);
        JsonFilePreferenceStore store(m_path);
        // Asking for the keys makes sure that the file was read before the next round overwrites
        // it.
        ASSERT_TRUE(store.keys().ok());
    }

    const QString copies[] = {m_path + u".unreadable"_qs, m_path + u".unreadable.2"_qs, m_path + u".unreadable.3"_qs};
    for (std::size_t i = 0; i < std::size(copies); ++i) {
        QFile copy(copies[i]);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copies[i].toStdString();
        EXPECT_EQ(copy.readAll(), damaged[i]);
        // Masks out reading and writing by the owner, which Qt reports under both Owner and User.
        // Anything left over is a right for the group, for others or to execute.
        EXPECT_EQ(
            copy.permissions()
                & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::Permissions())
            << copies[i].toStdString();
    }
}

TEST_F(JsonFilePreferenceStoreTest, FileIsPrivateToTheUser)
{
    JsonFilePreferenceStore store(m_path);
    ASSERT_TRUE(store.set(u"a"_qs, true).ok());
    // A plainly created file would have both bits set under the common umask of 022.
    EXPECT_EQ(QFile::permissions(m_path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

} // namespace
} // namespace vantoro
