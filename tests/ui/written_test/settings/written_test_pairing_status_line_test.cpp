/*
 * Checks the function that turns a pairing status, an error code and an endpoint into the icon,
 * text and tone of the status line. A table holds the inputs with the line expected for them, or
 * no line at all.
 */
#include "ui/written_test/written_test_relay_error_message.h"
#include "ui/scoped_language.h"
#include "ui/written_test/settings/written_test_pairing_status_line.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

TEST(WrittenTestPairingStatusLineTest, EachStatusHasItsIconTextAndTone)
{
    // The expected texts below are Chinese, so the language is fixed for the whole test.
    ScopedLanguage language{u"zh"_qs};
    struct Case {
        WrittenTestPairingStatus status;
        std::optional<QString> code;
        std::optional<QString> endpoint;
        std::optional<WrittenTestPairingStatusLine> line;
    };
    // The idle row passes a code and an endpoint and still expects no line, so the status decides
    // first. Connected without an endpoint keeps the separator with nothing after it. The
    // connection_lost row expects the message given for no code.
    const std::vector<Case> cases{
        {WrittenTestPairingStatus::idle, u"pairing_expired"_qs, u"10.0.0.2:41000"_qs, std::nullopt},
        {WrittenTestPairingStatus::ready, {}, {}, {{u"qr_code"_qs, u"已识别，正在返回…"_qs, AppBadgeTone::Neutral}}},
        {WrittenTestPairingStatus::connecting, {}, {}, {{u"sync"_qs, u"正在连接电脑…"_qs, AppBadgeTone::Accent}}},
        {WrittenTestPairingStatus::connected,
         {},
         u"10.0.0.2:41000"_qs,
         {{u"check_circle"_qs, u"已连接 · 10.0.0.2:41000"_qs, AppBadgeTone::Success}}},
        {WrittenTestPairingStatus::connected, {}, {}, {{u"check_circle"_qs, u"已连接 · "_qs, AppBadgeTone::Success}}},
        {WrittenTestPairingStatus::failed,
         u"pairing_expired"_qs,
         {},
         {{u"error_outline"_qs, u"配对地址已过期，请从电脑端复制新的配对地址。"_qs, AppBadgeTone::Danger}}},
        {WrittenTestPairingStatus::failed,
         u"connection_lost"_qs,
         {},
         {{u"error_outline"_qs, writtenTestRelayErrorMessage(std::nullopt), AppBadgeTone::Danger}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.status));
        const auto line = writtenTestPairingStatusLine(row.status, row.code, row.endpoint);
        // Asserted before the line is read, so neither optional is dereferenced while empty.
        ASSERT_EQ(line.has_value(), row.line.has_value());
        if (line) {
            EXPECT_EQ(line->icon, row.line->icon);
            EXPECT_EQ(line->text, row.line->text);
            EXPECT_EQ(line->tone, row.line->tone);
        }
    }
}

} // namespace
} // namespace vantoro::test
