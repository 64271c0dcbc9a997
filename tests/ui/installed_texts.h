#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <utility>

namespace vantoro::test {

// Shows the app's texts of `language` ("zh" or "en") to C++ lookups while it lives.
class InstalledTexts {
public:
    explicit InstalledTexts(const QString& language)
    {
        EXPECT_TRUE(m_translator.load(QStringLiteral(":/i18n/vantoro_") + language + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledTexts() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledTexts(const InstalledTexts&) = delete;
    InstalledTexts& operator=(const InstalledTexts&) = delete;

private:
    QTranslator m_translator;
};

// `read` in Chinese and in English.
template<typename Read>
auto inBothLanguages(Read read)
{
    auto zh = [&] {
        const InstalledTexts texts(QStringLiteral("zh"));
        return read();
    }();
    const InstalledTexts texts(QStringLiteral("en"));
    return std::pair(std::move(zh), read());
}

} // namespace vantoro::test
