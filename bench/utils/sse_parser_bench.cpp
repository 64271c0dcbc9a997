/*
 * Measures the throughput of the project's event-stream parser against a minimal one written here,
 * and prints the ratio for each piece size. A benchmark first runs both parsers over the same
 * generated stream and compares their events, so a speed is measured only where they agree. Each
 * timed pass then feeds the stream in fixed-size pieces and counts the events handed out. The
 * reporter collects the byte rates by benchmark name and, for the summary, pairs the two names
 * that end in the same argument.
 */
#include "support/ratio_reporter.h"
#include "utils/sse_client/sse_parser.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vantoro::SseEvent;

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
        // Every fiftieth event holds a comment line, 800 of the 40,000, so the parsers also meet
        // lines they must skip.
        if (i % 50 == 0)
            stream += ": keep-alive\n";
        stream += "\n";
    }
    return stream;
}

// The floor: the least a correct event-stream parser does. It splits on bytes, copies a line
// only when it crosses pieces and decodes each event's fields once, replacing bad UTF-8 as the
// format allows. It hands out the same events as the project's parser (whose id lasts one
// event), so both pay the same for delivering them.
class MinimalSseParser {
public:
    explicit MinimalSseParser(std::function<void(const SseEvent&)> onEvent)
        : m_onEvent(std::move(onEvent))
    {
    }

    void feed(QByteArrayView bytes)
    {
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        // A piece may end between the \r and the \n of one line break. The \r has already ended
        // the line, so a \n opening the next piece is dropped; read as a blank line, it would
        // dispatch the event before its remaining fields came. An empty piece leaves the flag set.
        if (m_afterCarriageReturn && at != end) {
            m_afterCarriageReturn = false;
            if (*at == '\n')
                ++at;
        }
        while (at != end) {
            const char* lineEnd = at;
            while (lineEnd != end && *lineEnd != '\n' && *lineEnd != '\r')
                ++lineEnd;
            if (lineEnd == end)
                break;
            // A line that lies wholly in this piece is parsed in place. One begun earlier is
            // joined first: "da" kept from the last piece and "ta: x" from this one become "data:
            // x".
            if (m_partial.isEmpty()) {
                line(QByteArrayView(at, lineEnd));
            } else {
                m_partial.append(at, lineEnd - at);
                line(m_partial);
                m_partial.clear();
            }
            at = lineEnd + 1;
            // A \r\n counts as one break. When the \r is the last byte of the piece, the next call
            // decides.
            if (*lineEnd == '\r') {
                if (at == end)
                    m_afterCarriageReturn = true;
                else if (*at == '\n')
                    ++at;
            }
        }
        // The unfinished tail is copied, since the caller's bytes need not outlive the call. A
        // piece that ends on a line break adds nothing.
        m_partial.append(at, end - at);
    }

    void finish()
    {
        // A last line without a break still counts, and an event whose closing blank line never
        // came is still handed out if it has data.
        if (!m_partial.isEmpty())
            line(std::exchange(m_partial, {}));
        dispatch();
    }

private:
    void line(QByteArrayView line)
    {
        // A byte order mark is dropped from the first line only. The check waits for the whole
        // line, so a mark split over two pieces is found too.
        if (!m_started) {
            m_started = true;
            if (line.startsWith("\xEF\xBB\xBF"))
                line = line.sliced(3);
        }
        if (line.isEmpty()) {
            dispatch();
            return;
        }
        if (line.front() == ':')
            return;
        // A line without a colon is a field name with an empty value. Just one space after the
        // colon goes: "data:  a" keeps " a".
        const qsizetype colon = line.indexOf(':');
        const QByteArrayView field = colon < 0 ? line : line.first(colon);
        QByteArrayView value = colon < 0 ? QByteArrayView() : line.sliced(colon + 1);
        if (value.startsWith(' '))
            value = value.sliced(1);
        if (field == "data") {
            // Every data line brings its own newline and dispatch() chops the last, so lines "a"
            // and "b" give "a\nb". A lone empty data line leaves "\n", which is not empty, so its
            // event goes out with empty text.
            m_data.append(value).append('\n');
        } else if (field == "event") {
            m_event = value.toByteArray();
        } else if (field == "id") {
            // An id holding a NUL is ignored, and one set earlier in the same event stays.
            if (!value.contains('\0'))
                m_id = value.toByteArray();
        } else if (field == "retry") {
            // Digits are checked by hand because toLongLong() would also take a sign. A number too
            // large for 64 bits leaves `ok` false and the earlier retry in place.
            bool digits = !value.isEmpty();
            for (const char c : value)
                digits = digits && c >= '0' && c <= '9';
            bool ok = false;
            const qint64 retry = digits ? value.toLongLong(&ok) : 0;
            if (ok)
                m_retry = retry;
        }
    }

    void dispatch()
    {
        if (!m_data.isEmpty()) {
            m_data.chop(1);
            m_onEvent(SseEvent{
                .event = m_event.isEmpty() ? u"message"_qs : QString::fromUtf8(m_event),
                .data = QString::fromUtf8(m_data),
                .id = m_id ? std::optional(QString::fromUtf8(*m_id)) : std::nullopt,
                .retry = m_retry,
            });
        }
        // These fields are cleared even when no event went out, so an event without data leaves
        // nothing to the next. m_retry stays and goes with later events too.
        m_event.clear();
        m_data.clear();
        m_id.reset();
    }

    std::function<void(const SseEvent&)> m_onEvent;
    QByteArray m_partial;
    bool m_afterCarriageReturn = false;
    bool m_started = false;
    QByteArray m_event;
    QByteArray m_data;
    // Unset means that the event had no id line; an empty id line gives an empty string instead.
    std::optional<QByteArray> m_id;
    std::optional<qint64> m_retry;
};

// Hands `stream` to `parser` in pieces of `pieceSize` bytes, then ends it.
template<typename Parser>
void feedInPieces(Parser& parser, const QByteArray& stream, qsizetype pieceSize)
{
    // `pieceSize` must be above zero, or the loop never ends. The last piece is what remains:
    // 4,000 bytes in pieces of 1,460 go as 1,460, 1,460 and 1,080.
    for (qsizetype at = 0; at < stream.size(); at += pieceSize)
        (void)parser.feed(QByteArrayView(stream).sliced(at, std::min(pieceSize, stream.size() - at)));
    (void)parser.finish();
}

template<typename Parser>
std::vector<SseEvent> eventsOf(const QByteArray& stream, qsizetype pieceSize)
{
    std::vector<SseEvent> events;
    Parser parser([&events](const SseEvent& event) { events.push_back(event); });
    feedInPieces(parser, stream, pieceSize);
    return events;
}

// Feeds the stream in network-sized pieces, as the client receives it, once both parsers
// are seen to agree on its events.
template<typename Parser>
void parseInPieces(benchmark::State& state)
{
    const QByteArray stream = largeStream();
    const auto pieceSize = static_cast<qsizetype>(state.range(0));
    if (eventsOf<MinimalSseParser>(stream, pieceSize) != eventsOf<vantoro::SseParser>(stream, pieceSize)) {
        state.SkipWithError("the parsers disagree on the stream's events");
        return;
    }
    for (auto _ : state) {
        qint64 events = 0;
        Parser parser([&events](const SseEvent&) { ++events; });
        feedInPieces(parser, stream, pieceSize);
        benchmark::DoNotOptimize(events);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}

// These must match the functions registered below, since the reporter finds its runs by name; with
// a mismatch it prints no ratio.
constexpr std::string_view kProjectName = "BM_SseParserThroughput";
constexpr std::string_view kFloorName = "BM_MinimalSseParserThroughput";

void BM_SseParserThroughput(benchmark::State& state)
{
    parseInPieces<vantoro::SseParser>(state);
}
void BM_MinimalSseParserThroughput(benchmark::State& state)
{
    parseInPieces<MinimalSseParser>(state);
}
// Both benchmarks need the same arguments: a piece size that only one of them has gets no line in
// the summary.
BENCHMARK(BM_SseParserThroughput)->Arg(1460)->Arg(16384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalSseParserThroughput)->Arg(1460)->Arg(16384)->Unit(benchmark::kMillisecond);

// Writes how fast the project's parser runs against the floor at each piece size.
class RateReporter final : public vantoro::bench::SummaryReporter {
public:
    using SummaryReporter::SummaryReporter;

private:
    void collect(const Run& run) override
    {
        // Only measured runs count. Aggregate rows such as a mean would otherwise be mixed into
        // the median.
        const auto rate = run.counters.find("bytes_per_second");
        if (run.run_type == Run::RT_Iteration && rate != run.counters.end())
            m_rates[run.benchmark_name()].push_back(rate->second.value);
    }

    void summarize(std::ostream& out) override
    {
        for (const auto& [name, projectRates] : m_rates) {
            // "BM_SseParserThroughput/1460" leaves "/1460", which is looked up after the floor's
            // name and printed as "1460". A name without a suffix is skipped, as substr(1) would
            // throw on an empty string.
            if (!name.starts_with(kProjectName) || name.size() == kProjectName.size())
                continue;
            const std::string args = name.substr(kProjectName.size());
            const auto floor = m_rates.find(std::string(kFloorName) + args);
            if (floor == m_rates.end())
                continue;
            const double project = vantoro::bench::medianOf(projectRates);
            const double minimal = vantoro::bench::medianOf(floor->second);
            // A ratio above 1 means that the project's parser is the faster one.
            out << "SseParser against the minimal parser, pieces " << args.substr(1) << ": " << project / 1e6
                << " MB/s / " << minimal / 1e6 << " MB/s = " << project / minimal << "x\n";
        }
    }

    std::map<std::string, std::vector<double>> m_rates; // bytes per second of each run
};

} // namespace

int main(int argc, char** argv)
{
    return vantoro::bench::runWithReporter(argc, argv,
                                           [](std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console) {
                                               return std::make_unique<RateReporter>(std::move(inner), console);
                                           });
}
