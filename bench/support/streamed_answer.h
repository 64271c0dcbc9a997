#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

namespace vantoro::bench {

// An interview answer as the model streams it, cut to `length` characters: headings, paragraphs
// in Chinese and English with inline formulas, display formulas, a list and code. Every formula
// differs from the others, so each is typeset and placed on its own.
inline QString streamedAnswer(qsizetype length)
{
    QString answer = u"## 限流器设计\n\n"_qs;
    for (int part = 0; answer.size() < length; ++part) {
        const QString n = QString::number(part);
        answer += u"**要点 %1**：令牌桶以速率 $r_{%1}$ 放入令牌，桶容量 $b_{%1}$ 限制突发，"
                  u"窗口内请求数满足 $N_{%1} \\le r_{%1} t + b_{%1}$。The expected wait is "
                  u"$E[W_{%1}] = \\frac{\\lambda_{%1}}{\\mu (\\mu - \\lambda_{%1})}$ for a single queue.\n\n"_qs.arg(n);
        switch (part % 3) {
        case 0:
            answer += u"$$\\sum_{i=1}^{%1} x_i = \\frac{%1(%1+1)}{2}$$\n\n"_qs.arg(n);
            break;
        case 1:
            answer += u"1. 先估算峰值 $Q_{%1}$；\n2. 再乘以余量 $1.5$，得到 $\\lceil Q_{%1}/q \\rceil$ 个实例；\n"
                      u"3. 最后检查延迟。\n\n"_qs.arg(n);
            break;
        default:
            answer += u"```go\nfunc allow%1(now time.Time) bool {\n\treturn bucket.take(now, %1)\n}\n```\n\n"_qs.arg(n);
        }
    }
    return answer.left(length);
}

// The two answer lengths a streamed piece is timed at, and the piece.
inline constexpr qsizetype kStreamedPiece = 24;
inline constexpr qsizetype kShortAnswer = 500;
inline constexpr qsizetype kLongAnswer = 5000;

// Each iteration streams one piece onto the short answer and one onto the long one, each from
// a piece short of where it is timed and a little further back every round, so rounds differ,
// then times the floor frame. `streamTo` shows the answer cut to a length and gives the GUI
// CPU milliseconds of that frame; `floorFrame` gives those of the round's floor frame. The
// counters are the mean per piece at each length, their ratio and the floor.
inline void timeStreamedPieces(benchmark::State& state, const std::function<double(qsizetype)>& streamTo,
                               const std::function<double(int round)>& floorFrame)
{
    double atShort = 0;
    double atLong = 0;
    double floor = 0;
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        const qsizetype back = kStreamedPiece * (round % 8);
        streamTo(kShortAnswer - back - kStreamedPiece);
        const double shortPiece = streamTo(kShortAnswer - back);
        streamTo(kLongAnswer - back - kStreamedPiece);
        const double longPiece = streamTo(kLongAnswer - back);
        floor += floorFrame(round);
        atShort += shortPiece;
        atLong += longPiece;
        ++round;
        state.SetIterationTime((shortPiece + longPiece) / 1e3);
    }
    state.counters["at500_ms"] = atShort / round;
    state.counters["at5000_ms"] = atLong / round;
    state.counters["ratio"] = atLong / atShort;
    state.counters["floor_ms"] = floor / round;
}

} // namespace vantoro::bench
