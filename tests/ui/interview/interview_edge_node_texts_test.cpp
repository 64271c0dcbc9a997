// What the region picker shows of a node in both languages: region names, readiness labels,
// latency texts and the badge colours that carry the connection's quality.

#include "ui/installed_texts.h"
#include "ui/interview/interview_edge_node_texts.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using std::chrono::milliseconds;
using Phase = InterviewEdgeLatencyPhase;

// Checks the functions that turn a node or a measurement into what the picker shows, without
// opening any window. Each test is a table of inputs with the expected Chinese and English texts,
// and `inBothLanguages` evaluates a lambda once per language and returns the pair with Chinese
// first. The call has to sit inside the lambda, because the text depends on the language installed
// at that moment. Together the tables fix the order in which the rules apply and the exact limits
// between colours.
TEST(InterviewEdgeNodeTextsTest, RegionNamesTakeTheFirstMatchingLine)
{
    struct Case {
        QString region;
        QString zh;
        QString en;
    };
    // Spaces around the region and its letter case do not count, so "  MAIN " is the default
    // route, as is an empty region. A suffix is accepted for Beijing, as in "beijing-2", but
    // "frankfurt-2" falls through to "Other region" although "frankfurt" matches.
    const Case cases[] = {
        {u""_qs, u"北京"_qs, u"Beijing"_qs},
        {u"  MAIN "_qs, u"北京"_qs, u"Beijing"_qs},
        {u"beijing-2"_qs, u"北京"_qs, u"Beijing"_qs},
        {u"cn-beijing"_qs, u"北京"_qs, u"Beijing"_qs},
        {u" EU-Frankfurt-1 "_qs, u"法兰克福"_qs, u"Frankfurt"_qs},
        {u"frankfurt"_qs, u"法兰克福"_qs, u"Frankfurt"_qs},
        {u"frankfurt-2"_qs, u"其他区域"_qs, u"Other region"_qs},
        {u"europe"_qs, u"其他区域"_qs, u"Other region"_qs},
        {u"us-west-1"_qs, u"美国西部"_qs, u"US West"_qs},
        {u"cn-shanghai"_qs, u"其他区域"_qs, u"Other region"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region.toStdString());
        EXPECT_EQ(test::inBothLanguages([&] { return interviewEdgeRegionDisplayName(c.region); }),
                  std::pair(c.zh, c.en));
    }
}

TEST(InterviewEdgeNodeTextsTest, NodesWhoseNamesCollapseAreToldApartByRegionThenById)
{
    // The two Singapore nodes differ only in a leading space and in case, so their regions count
    // as equal. Shanghai shares the name "Other region" with them, but its region is unique.
    const QList<InterviewEdgeNode> nodes{
        {.id = u"bj-1"_qs, .region = u"cn-beijing"_qs},    {.id = u"fra-1"_qs, .region = u"eu-frankfurt"_qs},
        {.id = u"sh-2"_qs, .region = u"cn-shanghai"_qs},   {.id = u"sg-1"_qs, .region = u" ap-singapore"_qs},
        {.id = u"sg-2"_qs, .region = u"AP-Singapore"_qs},
    };
    // Entries pair with `nodes` by index, so both lists must keep the same order and length. A
    // clashing name gets the region added, and the id takes its place when the region is shared
    // too; Frankfurt clashes with nothing and stays plain.
    const std::pair<QString, QString> shown[] = {
        // The default route is Beijing too.
        {u"北京 · cn-beijing"_qs, u"Beijing · cn-beijing"_qs},
        {u"法兰克福"_qs, u"Frankfurt"_qs},
        {u"其他区域 · cn-shanghai"_qs, u"Other region · cn-shanghai"_qs},
        // The same region twice: only the ids differ.
        {u"其他区域 · sg-1"_qs, u"Other region · sg-1"_qs},
        {u"其他区域 · sg-2"_qs, u"Other region · sg-2"_qs},
    };
    for (qsizetype index = 0; index < nodes.size(); ++index) {
        SCOPED_TRACE(nodes[index].id.toStdString());
        // The whole list is passed with each node, because a title depends on which other names
        // are in it.
        EXPECT_EQ(test::inBothLanguages([&] { return interviewEdgeNodeTitle(nodes[index], nodes); }), shown[index]);
    }
    // Alone in the list, a node keeps its plain name.
    EXPECT_EQ(interviewEdgeNodeTitle(nodes[2], {nodes[2]}), interviewEdgeRegionDisplayName(u"cn-shanghai"_qs));
}

TEST(InterviewEdgeNodeTextsTest, ReadinessLabelsNameWhyANodeCannotBeChosen)
{
    struct Case {
        const char* name;
        InterviewEdgeNode node;
        QString zh; // "-" for none
        QString en;
    };
    // The arguments are in the order healthy, alive, ready, checked; four bare booleans are easy
    // to swap in the table below.
    const auto node = [](bool healthy, bool alive, bool ready, bool checked) {
        return InterviewEdgeNode{.healthy = healthy, .alive = alive, .ready = ready, .readinessChecked = checked};
    };
    // The rows show which rule wins. Healthy and ready gives no label, even before the check and
    // with alive false. Otherwise an unchecked node is still being checked, then a node that is
    // not alive or not healthy has failed its check, even if it reports ready, and what remains is
    // not ready.
    const Case cases[] = {
        {"healthy and ready", node(true, true, true, true), u"-"_qs, u"-"_qs},
        {"healthy and ready before the check", node(true, false, true, false), u"-"_qs, u"-"_qs},
        {"not checked, whatever else", node(false, false, false, false), u"正在确认服务状态"_qs,
         u"Checking service readiness"_qs},
        {"not alive", node(true, false, false, true), u"服务状态检查失败"_qs, u"Service status check failed"_qs},
        {"not healthy", node(false, true, true, true), u"服务状态检查失败"_qs, u"Service status check failed"_qs},
        {"healthy but not ready", node(true, true, false, true), u"服务未就绪"_qs, u"Service not ready"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing label becomes "-", so a node that can be chosen is compared in the same way as
        // the others.
        EXPECT_EQ(test::inBothLanguages([&] { return interviewEdgeNodeReadinessLabel(c.node).value_or(u"-"_qs); }),
                  std::pair(c.zh, c.en));
    }
}

TEST(InterviewEdgeNodeTextsTest, LatencyTextsAndColoursFollowThePhaseAndTheTime)
{
    struct Case {
        InterviewEdgeLatency latency;
        QString zh;
        QString en;
        QString colours; // background and text
    };
    // The times sit on both sides of each limit: 79 ms is green and 80 amber, 199 amber and 200
    // red. A measured 0 ms is a real time and green, while measured without a time means
    // unreachable and is red. Idle and measuring share the neutral pair.
    const Case cases[] = {
        {{Phase::idle, {}}, u"未测速"_qs, u"Not tested"_qs, u"#fbf9f6 #736c64"_qs},
        {{Phase::measuring, {}}, u"测速中…"_qs, u"Testing…"_qs, u"#fbf9f6 #736c64"_qs},
        {{Phase::measured, {}}, u"网络不可达"_qs, u"Network unreachable"_qs, u"#feecec #b91c1c"_qs},
        {{Phase::measured, milliseconds(0)}, u"0 ms"_qs, u"0 ms"_qs, u"#e4f3ea #0a6e3a"_qs},
        {{Phase::measured, milliseconds(79)}, u"79 ms"_qs, u"79 ms"_qs, u"#e4f3ea #0a6e3a"_qs},
        {{Phase::measured, milliseconds(80)}, u"80 ms"_qs, u"80 ms"_qs, u"#fef1d6 #a0470a"_qs},
        {{Phase::measured, milliseconds(199)}, u"199 ms"_qs, u"199 ms"_qs, u"#fef1d6 #a0470a"_qs},
        {{Phase::measured, milliseconds(200)}, u"200 ms"_qs, u"200 ms"_qs, u"#feecec #b91c1c"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.en.toStdString());
        const InterviewEdgeLatencyColors colours = interviewEdgeLatencyColors(c.latency);
        // `QColor::name` gives lower-case "#rrggbb", so the expected strings have to be in lower
        // case, background first and then text, with one space between.
        EXPECT_EQ(colours.background.name() + u' ' + colours.text.name(), c.colours);
        EXPECT_EQ(test::inBothLanguages([&] { return interviewEdgeLatencyText(c.latency); }), std::pair(c.zh, c.en));
    }
}

} // namespace
} // namespace vantoro
