/*
 * Loads one language's compiled texts and installs them for the whole application until the object
 * is destroyed. Copying is off because Qt keeps a pointer to the translator member, which must
 * stay in place.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro::test {

// The texts of one language for the test's life.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& language)
    {
        EXPECT_TRUE(m_translator.load(u":/i18n/vantoro_"_qs + language + u".qm"_qs));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~ScopedLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    QTranslator m_translator;
};

} // namespace vantoro::test
