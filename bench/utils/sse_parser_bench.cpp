#include "utils/sse_client/sse_parser.h"

#include <benchmark/benchmark.h>

namespace {

// A recorded-like stream: answer tokens as the written-test stream sends them, with ids,
// comments and Chinese text, about 4 MB in all.
QByteArray largeStream()
{
    QByteArray stream;
    for (int i = 0; i < 40000; ++i) {
        stream += "id: " + QByteArray::number(i) + "\n";
        stream += "event: answer\n";
        stream += "data: {\"code\":0,\"content\":\"解题思路：使用哈希表记录已访问的元素 ";
        stream += QByteArray::number(i);
        stream += "\"}\n";
        if (i % 50 == 0)
            stream += ": keep-alive\n";
        stream += "\n";
    }
    return stream;
}

// Feeds the stream in network-sized pieces, as the client receives it.
void BM_SseParserThroughput(benchmark::State& state)
{
    const QByteArray stream = largeStream();
    const auto pieceSize = static_cast<qsizetype>(state.range(0));
    for (auto _ : state) {
        qint64 events = 0;
        vantoro::SseParser parser([&events](const vantoro::SseEvent&) { ++events; });
        for (qsizetype at = 0; at < stream.size(); at += pieceSize)
            benchmark::DoNotOptimize(
                parser.feed(QByteArrayView(stream).sliced(at, std::min(pieceSize, stream.size() - at))));
        benchmark::DoNotOptimize(parser.finish());
        benchmark::DoNotOptimize(events);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SseParserThroughput)->Arg(1460)->Arg(16384)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
