/*
 * Checks Result, which holds either an Ok value or an Error with a failure: how the two kinds are
 * told apart, what an empty Ok means, and how both are written as text. One small failure class
 * and one small value type with fixed texts serve as contents.
 */
#include "utils/result.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class SampleFailure final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"SampleFailure"_qs; }
};

// The two functions feed the two halves of a result's text: typeName goes between the angle
// brackets, toString between the parentheses.
struct UserProfile {
    QString phone;
    static QString typeName() { return u"UserProfile"_qs; }
    [[nodiscard]] QString toString() const { return u"UserProfile(phone: "_qs + phone + u')'; }
};

// The accessor of the other kind gives null, so the pointers themselves tell the kinds apart. The
// assertions come first because value() and failure() are then asked only of the matching kind.
TEST(ResultTest, KindsAreToldApartByType)
{
    const Result<int> ok = Ok{7};
    const Result<int> error = Error{makeFailure<SampleFailure>()};

    ASSERT_NE(ok.ok(), nullptr);
    EXPECT_EQ(ok.error(), nullptr);
    EXPECT_EQ(ok.value(), 7);

    ASSERT_NE(error.error(), nullptr);
    EXPECT_EQ(error.ok(), nullptr);
    EXPECT_EQ(error.failure()->toString(), u"SampleFailure"_qs);
}

// For an optional, an Ok without an argument is a success holding no value, which is not the same
// as an error.
TEST(ResultTest, EmptyOkServesVoidAndOptional)
{
    const Result<void> done = Ok{};
    const Result<std::optional<QString>> none = Ok{};

    EXPECT_NE(done.ok(), nullptr);
    ASSERT_NE(none.ok(), nullptr);
    EXPECT_FALSE(none.value().has_value());
}

TEST(ResultTest, TextFormNamesTypeAndValue)
{
    struct Case {
        QString actual;
        QString expected;
    };
    // An empty optional and void both print null, and the optional's type is written with a
    // question mark. A FormatException adds its source after its message.
    const Case cases[] = {
        {Result<void>(Ok{}).toString(), u"Result<void>.ok(null)"_qs},
        {Result<int>(Ok{42}).toString(), u"Result<int>.ok(42)"_qs},
        {Result<bool>(Ok{false}).toString(), u"Result<bool>.ok(false)"_qs},
        {Result<std::optional<QString>>(Ok{}).toString(), u"Result<String?>.ok(null)"_qs},
        {Result<UserProfile>(Ok{UserProfile{u"138"_qs}}).toString(),
         u"Result<UserProfile>.ok(UserProfile(phone: 138))"_qs},
        {Result<UserProfile>(Error{makeFailure<SampleFailure>()}).toString(),
         u"Result<UserProfile>.error(SampleFailure)"_qs},
        {Result<void>(Error{makeFailure<FormatException>(u"bad"_qs, u"57a"_qs)}).toString(),
         u"Result<void>.error(FormatException: bad (source: 57a))"_qs},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace vantoro
