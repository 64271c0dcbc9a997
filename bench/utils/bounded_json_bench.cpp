#include "utils/bounded_json.h"

#include <benchmark/benchmark.h>

namespace {

// {"key0":"value 0",…}: one object as wide as the argument.
QByteArray wideObject(qsizetype width)
{
    QByteArray text = "{";
    for (qsizetype i = 0; i < width; ++i)
        text += (i ? ",\"key" : "\"key") + QByteArray::number(i) + "\":\"value " + QByteArray::number(i) + '"';
    return text + '}';
}

// A reply-like list of records, about `bytes` long: texts, numbers and small nested objects.
QByteArray recordList(qsizetype bytes)
{
    QByteArray text = R"({"code":0,"msg":"ok","data":{"items":[)";
    for (int i = 0; text.size() < bytes; ++i) {
        text += (i ? "," : "") + QByteArray(R"({"id":)") + QByteArray::number(i)
            + R"(,"question":"解释一下哈希表的冲突处理","answer":"开放寻址或链表法 )" + QByteArray::number(i)
            + R"(","score":)" + QByteArray::number(i * 0.5) + R"(,"tags":["算法","数据结构"],"meta":{"ok":true}})";
    }
    return text + "]}}";
}

// Nothing but arrays nested as deep as the limit allows, as many as the item limit allows.
QByteArray deepestAdmitted()
{
    const int depth = vantoro::kMaxJsonDepth - 1;
    const QByteArray level = QByteArray(depth, '[') + QByteArray(depth, ']');
    QByteArray text = "[";
    for (int i = 0; i < 1'999'999 / depth; ++i)
        text += (i ? "," : "") + level;
    return text + ']';
}

// The widest admitted reply: one object of as many keys as the item limit allows.
QByteArray widestAdmitted()
{
    QByteArray text = "{";
    for (int i = 0; i < 999'999; ++i)
        text += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":0";
    return text + '}';
}

// As many values as admitted, the cheapest to write.
QByteArray mostValuesAdmitted()
{
    return "[0" + QByteArray(",0").repeated(1'999'998) + ']';
}

void parse(benchmark::State& state, const QByteArray& text)
{
    for (auto _ : state) {
        auto parsed = vantoro::parseBoundedJson(text, u"The reply");
        if (!parsed.ok())
            state.SkipWithError("the input was refused");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_ParseWideObject(benchmark::State& state)
{
    parse(state, wideObject(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseWideObject)->Arg(10'000)->Arg(100'000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_ParseRecordList(benchmark::State& state)
{
    parse(state, recordList(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseRecordList)->Arg(1'000'000)->Arg(10'000'000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_ParseDeepestAdmitted(benchmark::State& state)
{
    parse(state, deepestAdmitted());
}
BENCHMARK(BM_ParseDeepestAdmitted)->Unit(benchmark::kMillisecond);

void BM_ParseWidestAdmitted(benchmark::State& state)
{
    parse(state, widestAdmitted());
}
BENCHMARK(BM_ParseWidestAdmitted)->Unit(benchmark::kMillisecond);

void BM_ParseMostValuesAdmitted(benchmark::State& state)
{
    parse(state, mostValuesAdmitted());
}
BENCHMARK(BM_ParseMostValuesAdmitted)->Unit(benchmark::kMillisecond);

} // namespace

