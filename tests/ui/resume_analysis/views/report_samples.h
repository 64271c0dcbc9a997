/*
 * Builds one complete analysis report in memory for tests that need realistic content. The same
 * argument always gives an equal report, so a test can build it twice to stand for an unchanged
 * reload, then edit one field to create a known difference. Several values are deliberately
 * untidy, and the expected results in the tests rely on them.
 */
#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"

namespace vantoro::test {

// A report with `perSection` items in each of its four lists, every field filled.
inline ResumeAnalysisReport fullAnalysisReport(int perSection = 2)
{
    ResumeAnalysisReport report;
    // The spaces around the title are deliberate: the model's page text test expects them trimmed
    // away.
    report.hero = {.title = u"  能独立推进 0 到 1 的产品经理  "_qs,
                   .subtitle = u"增长和数据驱动是亮点，项目深度需要补证据。"_qs,
                   .strongestCard = u"用户增长项目：三个月新增 12 万注册用户。"_qs,
                   .bottomLine = u"值得约面，但要准备好被追问数据口径。"_qs};
    // Zero leaves the four lists empty, while the hero, limits and next step are still filled.
    for (int i = 0; i < perSection; ++i) {
        // Numbers in the text start at 1, while row keys start at 0: the item titled with 2 has a
        // key ending in 1.
        const QString n = QString::number(i + 1);
        report.probeMap.append({.title = u"增长数据的口径 "_qs + n,
                                .severity = u"高"_qs,
                                .uncertaintyTags = {u"口径"_qs, u"归因"_qs},
                                .whyProbed = u"数字很亮眼，但没写统计方式。"_qs,
                                .likelyQuestions = {u"12 万是怎么算出来的？"_qs, u"自然增长占多少？"_qs},
                                .whatHolds = u"有完整的周报记录。"_qs,
                                .prep = u"准备一张渠道拆分表。"_qs,
                                .evidence = {u"工作经历第 2 条"_qs}});
        report.realityCheck.append({.resumeQuote = u"主导了推荐系统改版"_qs,
                                    .sourceSection = u"工作经历"_qs,
                                    .whatItClaims = u"主导推荐系统改版 "_qs + n,
                                    .whatEvidenceCovers = u"有上线时间。"_qs,
                                    .theGap = u"“主导”没有说明团队规模。"_qs,
                                    .likelyReaction = u"你具体负责哪一部分？"_qs,
                                    .prepAnswer = u"说清楚决策点和协作方。"_qs});
        report.strongCards.append({.title = u"数据分析能力 "_qs + n,
                                   .evidence = {u"SQL"_qs, u"A/B 实验"_qs},
                                   .whyDefensible = u"有可复现的实验记录。"_qs,
                                   .stillUnproven = u"复杂建模经验。"_qs,
                                   .comesWith = u"会被追问实验设计。"_qs,
                                   .howToPlay = u"先讲结论再讲方法。"_qs});
        report.consistencyFlags.append({.gapType = u"时间线"_qs,
                                        .title = u"两段经历时间重叠 "_qs + n,
                                        .detail = u"2021 年两份工作同时在职。"_qs,
                                        .benignReading = u"可能是兼职顾问。"_qs,
                                        .alignAction = u"面试前确认并统一说法。"_qs});
    }
    // The second limit holds just spaces, so of these two entries a model that drops blank limits
    // shows one.
    report.limits = {{u"看不出"_qs, u"真实的沟通能力。"_qs}, {u" "_qs, u" "_qs}};
    report.nextStep = {.title = u"先补齐数据口径"_qs,
                       .description = u"把三个核心数字的来源写清楚。"_qs,
                       .primaryAction = u"整理增长数据来源"_qs,
                       .secondaryAction = u"准备团队分工说明"_qs};
    return report;
}

} // namespace vantoro::test
