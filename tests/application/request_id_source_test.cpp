/*
 * Checks that a request id is a random UUID and that two calls give different ones.
 */
#include "application/request_id_source.h"

#include <gtest/gtest.h>

#include <QUuid>

namespace vantoro {
namespace {

TEST(RequestIdSourceTest, MakesARandomUuidWithoutBracesEachTime)
{
    const QString first = newRequestId();
    const QString second = newRequestId();

    const QUuid parsed = QUuid::fromString(first);
    EXPECT_FALSE(parsed.isNull());
    EXPECT_EQ(parsed.version(), QUuid::Random);
    // QUuid also parses text with braces, so this round trip is what rules them out.
    EXPECT_EQ(first, parsed.toString(QUuid::WithoutBraces));
    EXPECT_NE(first, second);
}

} // namespace
} // namespace vantoro
