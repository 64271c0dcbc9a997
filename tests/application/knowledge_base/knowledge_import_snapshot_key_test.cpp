/*
 * Pins the snapshot key's exact text, including how quotes, line breaks, a non-ASCII character and
 * an empty text are written.
 */
#include "application/knowledge_base/knowledge_import_snapshot_key.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(KnowledgeImportSnapshotKeyTest, TheKeyIsTheCompactJsonOfScopeAndEveryText)
{
    EXPECT_EQ(knowledgeImportSnapshotKey(u"batch:1"_qs, {{u"q \"1\""_qs, u"a\n中"_qs, u""_qs}}),
              u"[\"batch:1\",[[\"q \\\"1\\\"\",\"a\\n中\",\"\"]]]"_qs);
    // Both triples join to "abc"; the array boundaries keep their keys apart.
    EXPECT_NE(knowledgeImportSnapshotKey(u"batch:1"_qs, {{u"ab"_qs, u"c"_qs, u""_qs}}),
              knowledgeImportSnapshotKey(u"batch:1"_qs, {{u"a"_qs, u"bc"_qs, u""_qs}}));
}

} // namespace
} // namespace vantoro
