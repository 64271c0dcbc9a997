#include "support/printers.h"
#include "utils/describe.h"
#include "utils/enum_text.h"

#include <QObject>

#include <gtest/gtest.h>

namespace vantoro::enum_text_test {
Q_NAMESPACE

enum class Sample { first, secondValue };
Q_ENUM_NS(Sample)

// Written the way QML needs its enumerations.
namespace Tone {
Q_NAMESPACE
enum Value { Neutral, LiveNow };
Q_ENUM_NS(Value)
} // namespace Tone

namespace {

TEST(EnumTextTest, TextsComeFromTheDeclaredNames)
{
    const struct {
        QString name;
        QString text;
        QString expectedName;
        QString expectedText;
    } cases[] = {
        {name(Sample::first), enumText(Sample::first), u"first"_qs, u"Sample.first"_qs},
        {name(Sample::secondValue), enumText(Sample::secondValue), u"secondValue"_qs, u"Sample.secondValue"_qs},
        // The namespace names the type; QML's capital is not part of the name.
        {name(Tone::LiveNow), enumText(Tone::LiveNow), u"LiveNow"_qs, u"Tone.liveNow"_qs},
        // A value the enumeration does not declare shows as its number.
        {name(static_cast<Sample>(7)), enumText(static_cast<Sample>(7)), u"7"_qs, u"Sample.7"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedText.toStdString());
        EXPECT_EQ(c.name, c.expectedName);
        EXPECT_EQ(c.text, c.expectedText);
    }
}

TEST(EnumTextTest, DescribeGivesTheTypedText)
{
    EXPECT_EQ(describe(Sample::secondValue), u"Sample.secondValue"_qs);
    EXPECT_EQ(describe(std::optional<Sample>()), u"null"_qs);
    EXPECT_EQ(describe(QList<Tone::Value>{Tone::Neutral, Tone::LiveNow}), u"[Tone.neutral, Tone.liveNow]"_qs);
}

} // namespace
} // namespace vantoro::enum_text_test

#include "enum_text_test.moc"
