/*
 * Builds a complete report as ordered JSON from texts written into the code, in Chinese or
 * English. Each list section has a function returning a static vector of bilingual entries;
 * items() picks one language, repeats the entries up to the wanted count and numbers the repeats.
 * The opening and the next step are single objects from functions that know nothing of the count.
 * sampleResumeAnalysisReport() puts the parts together under their keys. The static texts are only
 * copied, never changed, so calls do not affect each other.
 */
#include "support/resume_analysis_report_sample.h"

#include <string>
#include <vector>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// One list entry in both languages. The two sides carry the same keys, the same blanks and equally
// long nested lists, so a test meets the same cases in either language; keep that when adding an
// entry.
struct Written {
    Json chinese;
    Json english;
};

// Each inner pair starts with a string, so the JSON library turns the braces into an object and
// not an array of arrays. ordered_json keeps the keys in the order written here.
Json hero(ReportLanguage language)
{
    if (language == ReportLanguage::chinese) {
        return {{"title", "一位能扛住高并发的后端工程师"},
                {"subtitle", "支付与消息系统经验扎实，量化成果需要补上出处"},
                {"strongest_card", "独立把订单系统从单体拆成微服务，并守住了上线期间的稳定性"},
                {"bottom_line", "技术深度可信，但几处数字和时间线会被逐条核对，提前准备好证据"}};
    }
    return {{"title", "A backend engineer who can carry high traffic"},
            {"subtitle", "Solid payments and messaging work; the numbers need their sources"},
            {"strongest_card", "Split the order system into services alone and kept it stable through the launch"},
            {"bottom_line", "The depth is credible, but several numbers and dates will be checked one by one"}};
}

// Here nested lists vary in length as well as texts: two, one and no uncertainty tags; three, one
// and no likely questions; two, no and one piece of evidence. The second entry has an empty title
// and a severity as long as a paragraph, the third a why_probed made of spaces alone.
const std::vector<Written>& probeMap()
{
    // Built on the first call and kept until the program ends, which lets the function return a
    // reference. Within an entry, a brace list of plain strings such as the two tags becomes a
    // JSON array, because its elements are not pairs themselves. An empty one has to be written
    // Json::array(), as empty braces would not give an array.
    static const std::vector<Written> items{
        {{{"title", "Kafka 消息积压怎么处理的"},
          {"severity", "高"},
          {"uncertainty_tags", {"规模未说明", "个人贡献不清"}},
          {"why_probed",
           "简历写了“解决百万级消息积压”，但没有说明积压的原因、持续了多久、影响了哪些下游业务，也没有说明你具体做了什"
           "么、和谁一起做的。"},
          {"likely_questions",
           {"积压最严重的时候有多少条？持续了多长时间？", "你是怎么定位到消费端瓶颈的？用了哪些监控指标？",
            "如果再来一次，你会先做哪一步？"}},
          {"what_holds",
           "你确实负责过消费者扩容和重试队列的设计，相关的设计文档、代码提交和上线记录都能对上，这一部分经得起细问。"},
          {"prep",
           "准备一张积压前后的监控截图，讲清楚三步处理过程：先限流止血，再扩容消费者并拆分热点分区，最后补上告警和重试"
           "队列，每一步都给出时间和数据。"},
          {"evidence", {"项目经历第二条", "技能：Kafka"}}},
         {{"title", "How did you handle the Kafka backlog?"},
          {"severity", "High"},
          {"uncertainty_tags", {"Scale not stated", "Own share unclear"}},
          {"why_probed",
           "The resume says it cleared a backlog of a million messages without saying why it built up, how long it "
           "lasted, what it held up downstream or which part of the fix was yours."},
          {"likely_questions",
           {"How large was the backlog at its worst, and for how long?",
            "How did you find the consumer bottleneck, and from which graphs?", "What would you do first next time?"}},
          {"what_holds",
           "You did own the consumer scaling and the retry queue; the design notes, the commits and the release log "
           "all agree, so this part holds up under detail."},
          {"prep",
           "Bring the before-and-after graphs and tell the fix in three steps: throttle to stop the bleeding, scale "
           "the consumers and split the hot partitions, then add the alerts and the retry queue, each with its time "
           "and figures."},
          {"evidence", {"Second project", "Skills: Kafka"}}}},
        {{{"title", ""},
          {"severity",
           "中等偏高：简历同时声称主导了架构迁移和十人团队的管理，面试官会沿着每一条时间线逐项核对，"
           "尤其是 2021 年到 2022 年之间重叠的两个项目，以及迁移期间线上事故的处理责任归属"},
          {"uncertainty_tags", {"时间重叠"}},
          {"why_probed",
           "两个项目的时间完全重叠，而且都写成了由你主导，面试官会怀疑其中一个项目的参与程度被写得过高。"},
          {"likely_questions", {"这两个项目你分别投入了多少时间？"}},
          {"what_holds", ""},
          {"prep", "画出两条时间线，标出你在每个阶段的角色、投入比例和交付物，说明两个项目为什么可以同时推进。"},
          {"evidence", Json::array()}},
         {{"title", ""},
          {"severity",
           "Medium to high: the resume claims both the migration's lead and the management of a team "
           "of ten, and the interviewer will walk every timeline, above all the two projects that "
           "overlap through 2021 and 2022 and who answered for the incidents during the move"},
          {"uncertainty_tags", {"Overlapping dates"}},
          {"why_probed",
           "The two projects run over exactly the same months and both are written as led by you, so one of them will "
           "look overstated."},
          {"likely_questions", {"How did you split your time between the two?"}},
          {"what_holds", ""},
          {"prep",
           "Draw both timelines and mark your role, your share of time and what you delivered in each phase, and why "
           "both could move at once."},
          {"evidence", Json::array()}}},
        {{{"title", "接口延迟降低 45% 的口径"},
          {"severity", "中"},
          {"uncertainty_tags", Json::array()},
          {"why_probed", "   "},
          {"likely_questions", Json::array()},
          {"what_holds",
           "优化前后都有压测记录，压测脚本、机器配置和流量模型都保存在团队的知识库里，可以当场说出具体数字。"},
          {"prep",
           "说明是 P99 还是平均值、测量的时间窗口和流量峰值，再讲清楚这 45% "
           "里有多少来自缓存，有多少来自查询改写和连接池调整。"},
          {"evidence", {"工作经历第一条"}}},
         {{"title", "What the 45% latency cut measures"},
          {"severity", "Medium"},
          {"uncertainty_tags", Json::array()},
          {"why_probed", "   "},
          {"likely_questions", Json::array()},
          {"what_holds",
           "There are load-test records from before and after, with the scripts, the machines and the traffic model "
           "kept in the team's notes, so the figures can be given on the spot."},
          {"prep",
           "Say whether it is P99 or the mean, over which window and at what peak, and how much of the 45% came from "
           "caching against the query rewrites and the pool tuning."},
          {"evidence", {"First position"}}}},
    };
    return items;
}

// These entries have no title key; what_it_claims takes its place in the numbering. The first
// entry is filled throughout. The second leaves the claim and the likely reaction empty and has a
// prep_answer of three spaces; the third leaves what_evidence_covers and the_gap empty. So every
// field but the quote and its source section is blank somewhere.
const std::vector<Written>& realityCheck()
{
    // With six items wanted, the fourth and sixth get " #2" on their claim, while the fifth
    // repeats the second entry unchanged because its claim is empty.
    static const std::vector<Written> items{
        {{{"resume_quote", "主导支付系统重构，日均处理订单 1200 万笔"},
          {"source_section", "工作经历"},
          {"what_it_claims", "你是支付系统重构的负责人"},
          {"what_evidence_covers",
           "你参与了重构的核心模块，包括支付路由和对账服务，提交记录和设计评审里都能看到你的名字"},
          {"the_gap", "“主导”没有团队规模和决策范围的支撑，日均 1200 万笔也没有说明是峰值还是平均值"},
          {"likely_reaction", "这个重构里哪些决定是你拍板的？团队有多少人？遇到分歧时最后是怎么定下来的？"},
          {"prep_answer",
           "举出两个由你做出并落地的技术决策，以及当时的备选方案、放弃它们的理由和上线后的效果，再说明团队里其他人各自"
           "负责哪一块。"}},
         {{"resume_quote", "Led the payments rewrite, 12 million orders a day"},
          {"source_section", "Experience"},
          {"what_it_claims", "You led the payments rewrite"},
          {"what_evidence_covers",
           "You worked on the rewrite's core modules, the payment routing and the reconciliation, and your name is on "
           "the commits and the design reviews"},
          {"the_gap",
           "\"Led\" has no team size or scope of decisions behind it, and 12 million a day does not say whether it is "
           "the peak or the mean"},
          {"likely_reaction",
           "Which decisions in the rewrite were yours? How large was the team, and how were disagreements settled?"},
          {"prep_answer",
           "Name two decisions you made and shipped, the options you turned down and why, what they did once live, and "
           "who else on the team owned which part."}}},
        {{{"resume_quote", "熟悉分布式系统设计"},
          {"source_section", "技能"},
          {"what_it_claims", ""},
          {"what_evidence_covers", "项目中用过消息队列和分布式锁"},
          {"the_gap",
           "没有一个完整的分布式设计案例，面试官会请你现场设计一个系统，并追问一致性、分区容错和故障恢复的取舍"},
          {"likely_reaction", ""},
          {"prep_answer", "   "}},
         {{"resume_quote", "Familiar with distributed system design"},
          {"source_section", "Skills"},
          {"what_it_claims", ""},
          {"what_evidence_covers", "Used message queues and distributed locks in projects"},
          {"the_gap",
           "No whole distributed design to point at; expect a design exercise on the spot with questions on "
           "consistency, partitions and recovery"},
          {"likely_reaction", ""},
          {"prep_answer", "   "}}},
        {{{"resume_quote", "获得年度优秀员工"},
          {"source_section", "其他"},
          {"what_it_claims", "你的表现在团队中突出"},
          {"what_evidence_covers", ""},
          {"the_gap", ""},
          {"likely_reaction", "评选标准是什么？团队里有多少人参加评选？你最突出的一项贡献是什么？"},
          {"prep_answer",
           "用一件具体的事说明你为什么被选上：当时遇到了什么问题，你做了哪些别人没做的事，结果给团队带来了什么变化。"}},
         {{"resume_quote", "Employee of the year"},
          {"source_section", "Other"},
          {"what_it_claims", "You stood out in the team"},
          {"what_evidence_covers", ""},
          {"the_gap", ""},
          {"likely_reaction",
           "What was it awarded for, among how many people, and what was your most notable contribution?"},
          {"prep_answer",
           "Tell one concrete story of why you were chosen: the problem, what you did that others did not, and what "
           "changed for the team."}}},
    };
    return items;
}

// The second title is three spaces and not an empty string, so a screen that only tests for
// emptiness would treat it as a real title; that entry also leaves still_unproven and comes_with
// empty. The third has an empty evidence array and an empty how_to_play. why_defensible is filled
// in all three.
const std::vector<Written>& strongCards()
{
    // Neighbouring string literals join with nothing between them, so an English sentence broken
    // over lines needs its space inside one of the pieces, while running Chinese text needs none.
    static const std::vector<Written> items{
        {{{"title", "订单系统的服务拆分"},
          {"evidence", {"拆分方案文档", "上线零事故"}},
          {"why_defensible",
           "方案、实施和回滚预案都由你完成，拆分过程中的数据迁移、双写校验和灰度切流都有文档和监控记录，细节经得起追问"
           "。"},
          {"still_unproven", "拆分后的长期维护成本没有数据，服务数量增加后的运维负担和跨服务调试的难度也没有提到。"},
          {"comes_with", "会被问到服务边界是怎么划的、分布式事务怎么处理，以及拆分后有没有出现过数据不一致。"},
          {"how_to_play",
           "先讲业务痛点：大促期间订单服务频繁超时；再讲拆分原则：按领域边界和数据归属划分；最后用上线后的延迟、错误率"
           "和发布频率收尾。"}},
         {{"title", "Splitting the order system into services"},
          {"evidence", {"The split's design document", "No incident at launch"}},
          {"why_defensible",
           "You wrote the plan, ran it and prepared the rollback; the data migration, the dual writes and the staged "
           "cut-over all have documents and graphs, so the details hold up."},
          {"still_unproven",
           "There are no figures on the upkeep after the split, nor on the operations load and the cross-service "
           "debugging it brought."},
          {"comes_with",
           "Expect to be asked how the boundaries were drawn, how distributed transactions were handled and whether "
           "data ever disagreed after the split."},
          {"how_to_play",
           "Start from the business pain, orders timing out during sales; then the principles, domain boundaries and "
           "data ownership; and end on the latency, error rate and release pace after launch."}}},
        {{{"title", "   "},
          {"evidence", {"值班记录"}},
          {"why_defensible", "连续两年负责核心链路值班，处理过三次一级故障，每次都写了复盘文档并推动了后续改进。"},
          {"still_unproven", ""},
          {"comes_with", ""},
          {"how_to_play", "讲一次你主导处理的线上故障。"}},
         {{"title", "   "},
          {"evidence", {"On-call records"}},
          {"why_defensible",
           "Two years on call for the core path, through three severe incidents, each with a written review and "
           "follow-up fixes you drove."},
          {"still_unproven", ""},
          {"comes_with", ""},
          {"how_to_play", "Tell one incident you led the response to."}}},
        {{{"title", "带新人"},
          {"evidence", Json::array()},
          {"why_defensible",
           "三位新人在你的指导下独立负责模块，你为他们写了入职文档、安排了代码评审节奏，并在季度评估里给出了书面反馈"
           "。"},
          {"still_unproven", "没有正式的管理职责。"},
          {"comes_with", "会被问到如何处理分歧。"},
          {"how_to_play", ""}},
         {{"title", "Mentoring"},
          {"evidence", Json::array()},
          {"why_defensible",
           "Three new engineers came to own modules under your guidance; you wrote their onboarding notes, set the "
           "review rhythm and gave written feedback each quarter."},
          {"still_unproven", "No formal management duties."},
          {"comes_with", "Expect a question on handling disagreement."},
          {"how_to_play", ""}}},
    };
    return items;
}

// The second entry's gap_type is a whole sentence where the others have a word or two, and its
// detail and align_action are empty. The third has an empty title with its other fields filled, so
// its repeats carry no number. All fields are plain strings, without nested lists.
const std::vector<Written>& consistencyFlags()
{
    // Quotation marks inside the English texts are escaped for C++ only; the JSON value holds bare
    // quotes, and the library escapes them itself when the report is dumped.
    static const std::vector<Written> items{
        {{{"gap_type", "时间线"},
          {"title", "两段经历时间重叠"},
          {"detail",
           "2021.03 至 2021.09 "
           "同时出现在两家公司，两段经历的描述里都写了全职负责核心项目，面试官会直接问这半年你到底在哪里上班。"},
          {"benign_reading", "可能是交接期或兼职顾问，也可能是前一家公司的离职手续办理得比较晚，这在行业里并不少见。"},
          {"align_action", "在简历上注明交接期，并准备好离职证明上的日期，说明这段时间两边各自占用了多少精力。"}},
         {{"gap_type", "Timeline"},
          {"title", "Two positions overlap"},
          {"detail",
           "March to September 2021 appears at both companies, and both say full time on a core project; expect to be "
           "asked where you actually worked those six months."},
          {"benign_reading", "A handover period or part-time consulting."},
          {"align_action",
           "Mark the handover period on the resume and have the dates of your leaving letter ready, with how your time "
           "was split."}}},
        {{{"gap_type",
           "职级与职责不一致：标题写的是初级工程师，但描述中多次出现“主导”“负责整体架构”“管理团队”等高级职责的措辞，"
           "面试官会怀疑是描述夸大还是职级标错"},
          {"title", "职级和职责对不上"},
          {"detail", ""},
          {"benign_reading", "小团队里初级工程师承担更多职责并不少见，尤其是创业公司，职级往往跟不上实际承担的工作。"},
          {"align_action", ""}},
         {{"gap_type",
           "Level against duties: the title says junior engineer while the description keeps saying "
           "\"led\", \"owned the architecture\" and \"managed the team\", and the interviewer will wonder "
           "whether the description is inflated or the title is wrong"},
          {"title", "The level and the duties disagree"},
          {"detail", ""},
          {"benign_reading", "Juniors in small teams often carry more than their title."},
          {"align_action", ""}}},
        {{{"gap_type", "技能"},
          {"title", ""},
          {"detail",
           "技能栏写了 Rust，但没有任何工作经历或项目经历用到它，面试官可能会当场出一道 Rust 题来确认熟练程度。"},
          {"benign_reading", "可能是业余项目。"},
          {"align_action",
           "补充一个能说明 Rust 水平的业余项目并附上代码链接，或者干脆从技能栏移除，避免被问到答不上来。"}},
         {{"gap_type", "Skills"},
          {"title", ""},
          {"detail",
           "Rust is listed but no position or project uses it, and the interviewer may set a Rust question on the spot "
           "to see how well you know it."},
          {"benign_reading", "Perhaps a side project."},
          {"align_action",
           "Add a side project that shows your Rust with a link to its code, or drop it from the skills so it cannot "
           "catch you out."}}},
    };
    return items;
}

// The smallest entries: a title and a description, of which only the second description is empty.
// No title is blank, so every repeat gets a number: with seven items wanted, the last is the first
// entry again, ending in " #3".
const std::vector<Written>& limits()
{
    static const std::vector<Written> items{
        {{{"title", "只看了简历文本"},
          {"description",
           "没有看到代码、作品集或推荐信，判断只基于简历里写出的内容；如果你有公开的代码仓库或技术文章，面试官看到后的"
           "判断可能会不同。"}},
         {{"title", "Only the resume's text was read"},
          {"description", "No code, portfolio or references were seen; the reading rests on what the resume says."}}},
        {{{"title", "没有目标岗位"}, {"description", ""}}, {{"title", "No target position"}, {"description", ""}}},
        {{{"title", "行业惯例因公司而异"},
          {"description",
           "不同公司对“主导”的理解不同，这里按照互联网公司常见的标准来判断，外企或国企的面试官可能会有不同的关注点。"}},
         {{"title", "Practice differs between companies"},
          {"description", "What \"led\" means varies from one company to the next."}}},
    };
    return items;
}

// A single object like the one from hero(), so itemsPerList has no bearing on it. Both branches
// give the same four keys.
Json nextStep(ReportLanguage language)
{
    if (language == ReportLanguage::chinese) {
        return {{"title", "先把两处时间线讲顺"},
                {"description", "面试前用十分钟对齐简历上的日期和职责，再演练一遍追问。"},
                {"primary_action", "开始模拟面试"},
                {"secondary_action", "修改简历中的时间线"}};
    }
    return {{"title", "Straighten out the two timelines first"},
            {"description", "Spend ten minutes aligning the dates and duties, then rehearse the follow-ups."},
            {"primary_action", "Start a mock interview"},
            {"secondary_action", "Fix the timeline in the resume"}};
}

// `count` items taken from `written` in turn; from the second round on, a title that is not
// blank carries its round.
Json items(const std::vector<Written>& written, ReportLanguage language, int count, const char* titleKey)
{
    // Zero and negative counts both mean one pass over the written entries. A positive count below
    // the list's size cuts it short: 2 out of 3 leaves out the third entry, along with the blanks
    // only it has.
    const int wanted = count > 0 ? count : static_cast<int>(written.size());
    Json list = Json::array();
    for (int i = 0; i < wanted; ++i) {
        // The remainder wraps the index round: with three entries, i = 4 gives 4 % 3 = 1, the
        // second entry. `written` must not be empty, as a remainder by zero is undefined; each
        // list passed in has three entries.
        const Written& item = written[static_cast<std::size_t>(i) % written.size()];
        // A full copy, since the title is edited in place below and the static entry is shared
        // with later calls.
        Json copy = language == ReportLanguage::chinese ? item.chinese : item.english;
        // Integer division counts the finished passes: with three entries, i = 0 to 2 gives 0 and
        // 3 to 5 gives 1.
        const int round = i / static_cast<int>(written.size());
        // Refers into `copy`, so appending changes the item itself. titleKey must name a string in
        // each entry: operator[] would add a missing key as null, and get_ref() throws on anything
        // but a string.
        std::string& title = copy[titleKey].get_ref<std::string&>();
        // npos means the title is empty or holds spaces alone; a number would turn that blank case
        // into a visible title. Only the plain space counts as blank, not a tab or a full-width
        // space. The first pass stays as written, and the + 1 makes the second pass read #2.
        if (round > 0 && title.find_first_not_of(' ') != std::string::npos)
            title += " #" + std::to_string(round + 1);
        // `title` must not be used past this point, as the object it refers into has been moved
        // from.
        list.push_back(std::move(copy));
    }
    return list;
}

} // namespace

// The same count applies to all five lists, so asking for 5 gives 25 list items, with hero and
// next_step still single. Each call returns a new value that the caller may change freely.
Json sampleResumeAnalysisReport(ReportLanguage language, int itemsPerList)
{
    // The keys keep this order when the report is iterated or dumped. The last argument to items()
    // names the field that carries the round number.
    return {{"hero", hero(language)},
            {"reality_check", items(realityCheck(), language, itemsPerList, "what_it_claims")},
            {"probe_map", items(probeMap(), language, itemsPerList, "title")},
            {"strong_cards", items(strongCards(), language, itemsPerList, "title")},
            {"consistency_flags", items(consistencyFlags(), language, itemsPerList, "title")},
            {"limits", items(limits(), language, itemsPerList, "title")},
            {"next_step", nextStep(language)}};
}

} // namespace vantoro::test
