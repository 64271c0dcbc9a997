// GCC 12 destroys a braced-init temporary or a lambda that is part of a co_await's operand
// twice, so what it holds (a URL, a shared pointer, a text) is released early and the heap is
// corrupted in the optimised build, where no sanitizer watches Qt. Every such value is named
// before the wait instead; this keeps it so across the sources.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The source with comments, texts and character literals blanked, lines kept.
QString withoutCommentsAndTexts(const QString& source)
{
    QString code = source;
    qsizetype i = 0;
    const auto blank = [&code](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < code.size(); ++k) {
            if (code[k] != u'\n')
                code[k] = u' ';
        }
    };
    while (i < code.size()) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            const qsizetype end = code.indexOf(u'\n', i);
            blank(i, end < 0 ? code.size() : end);
            i = end < 0 ? code.size() : end;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = code.indexOf(u"*/", i + 2);
            const qsizetype stop = end < 0 ? code.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == u'R' && next == u'"') {
            const qsizetype open = code.indexOf(u'(', i + 2);
            const QString closing = u')' + code.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = code.indexOf(closing, open);
            const qsizetype stop = end < 0 ? code.size() : end + closing.size();
            blank(i, stop);
            i = stop;
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && code[i - 1].isLetterOrNumber()))) {
            qsizetype k = i + 1;
            while (k < code.size() && code[k] != c && code[k] != u'\n')
                k += code[k] == u'\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// "path:line: operand" for each co_await whose operand builds a braced list or a lambda.
QStringList awaitsWithTemporaries(const QString& path, const QString& code)
{
    static const QRegularExpression keyword(uR"(\bco_await\b)"_qs);
    QStringList found;
    for (auto match = keyword.globalMatch(code); match.hasNext();) {
        const qsizetype start = match.next().capturedEnd();
        int depth = 0;
        bool temporary = false;
        qsizetype i = start;
        for (; i < code.size(); ++i) {
            const QChar c = code[i];
            if (c == u';' && depth == 0)
                break;
            if (c == u'(' || c == u'[' || c == u'{') {
                // A brace opens a braced list here; a bracket after these opens a lambda.
                const QString before = code.mid(start, i - start).trimmed();
                temporary = temporary || c == u'{'
                    || (c == u'[' && (before.isEmpty() || QStringView(u"(,=").contains(before.back())));
                ++depth;
            } else if (c == u')' || c == u']' || c == u'}') {
                if (--depth < 0)
                    break;
            }
        }
        if (temporary) {
            const qsizetype line = code.left(start).count(u'\n') + 1;
            found.append(path + u':' + QString::number(line) + u": "_qs + code.mid(start, i - start).simplified());
        }
    }
    return found;
}

TEST(CoroutineOperandRule, FindsBracedListsAndLambdasButNotCallsOrSubscripts)
{
    const struct {
        const char16_t* source;
        bool flagged;
    } cases[] = {
        {u"co_await show({.dialog = url});", true},
        {u"co_await run([this] { return 1; });", true},
        {u"co_await send(target, {}, cancel);", true},
        {u"co_await show(std::move(route));", false},
        {u"co_await list[index].wait();", false},
        {u"if (co_await ready()) { go(); }", false},
        {u"co_await show(route); // {.dialog = url}", false},
        {u"co_await say(u\"{not a list}\");", false},
    };
    for (const auto& testCase : cases) {
        const QString code = withoutCommentsAndTexts(QString::fromUtf16(testCase.source));
        EXPECT_EQ(!awaitsWithTemporaries(u"case"_qs, code).isEmpty(), testCase.flagged)
            << QString::fromUtf16(testCase.source).toStdString();
    }
}

TEST(CoroutineOperandRule, NoSourceBuildsATemporaryInsideAWait)
{
    const QDir root(QStringLiteral(VANTORO_SOURCE_DIR));
    QStringList found;
    int files = 0;
    for (const char16_t* folder : {u"app", u"bench", u"desktop_host", u"fuzz", u"sandbox", u"tests"}) {
        QDirIterator it(root.filePath(QString::fromUtf16(folder)), {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(u"/node_modules/"))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            found += awaitsWithTemporaries(root.relativeFilePath(path),
                                           withoutCommentsAndTexts(QString::fromUtf8(file.readAll())));
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(found, QStringList());
}

} // namespace
} // namespace vantoro
