// A 12-megapixel screenshot made ready for upload, beside a plain decode of the same bytes:
// JPEG passes unchanged after its check decode (goal: at most 1.2x the plain decode), WebP is
// decoded, turned upright and encoded as PNG (reported).

#include "support/ratio_reporter.h"
#include "ui/jd_analysis/jd_image_normalizer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// A photo-like 4000 x 3000 picture: smooth gradients with a fine pattern, so the codecs work
// as hard as on a real screenshot of text.
const QImage& largePicture()
{
    static const QImage picture = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x / 16) % 256, (y / 12) % 256, ((x ^ y) & 7) * 32);
        }
        return image;
    }();
    return picture;
}

QByteArray encoded(const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(85);
    writer.write(largePicture());
    return bytes;
}

const QByteArray& bytesOf(const char* format)
{
    static const QByteArray jpeg = encoded("jpeg");
    static const QByteArray webp = encoded("webp");
    return QByteArray(format) == "jpeg" ? jpeg : webp;
}

const char* formatOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? "jpeg" : "webp";
}

void normalizeJdImageOf12Mp(benchmark::State& state)
{
    const QByteArray& bytes = bytesOf(formatOf(state));
    for ([[maybe_unused]] auto _ : state) {
        auto image = normalizeJdImageNow(bytes, u"screenshot.jpg"_qs);
        if (!image)
            state.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(image);
    }
    state.counters["input_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(normalizeJdImageOf12Mp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: Qt's reader decoding the same bytes and nothing more.
void plainImageReaderOf12Mp(benchmark::State& state)
{
    const QByteArray& bytes = bytesOf(formatOf(state));
    for ([[maybe_unused]] auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(kJdImageAllocationLimitMb);
        QImage image = reader.read();
        if (image.isNull())
            state.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(plainImageReaderOf12Mp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // The image plug-ins load through the application object.
    QCoreApplication app(argc, argv);
    return vantoro::bench::runWithRatios(argc, argv,
                                         {{"12 MP JPEG made ready against a plain decode (goal: at most 1.2x)",
                                           "normalizeJdImageOf12Mp/0", "plainImageReaderOf12Mp/0"},
                                          {"12 MP WebP made ready (decode, upright, PNG) against a plain decode",
                                           "normalizeJdImageOf12Mp/1", "plainImageReaderOf12Mp/1"}});
}
