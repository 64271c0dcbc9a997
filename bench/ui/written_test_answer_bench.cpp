// What a written-test answer costs while it streams in: one piece applied to a page that
// already holds a long answer, and the session screen's rows taking it; and a 4K screenshot
// read from its data URI, for the question and as the picture the screen draws.

#include "ui/written_test/written_test_answer_text.h"
#include "ui/written_test/written_test_question_image_reader.h"
#include "ui/written_test/session/written_test_page_list_model.h"
#include "ui/written_test/session/written_test_question_picture.h"
#include "ui/written_test/session/written_test_question_picture_reader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// A page whose reasoning is short and whose answer holds `bytes` of Markdown.
WrittenTestAnswerText pageHolding(qsizetype bytes)
{
    WrittenTestAnswerText text;
    text.appendProcess(u"Reading the question"_qs);
    const QString line = u"The sum over $i$ of $x_i^2$ is minimal when every $x_i$ is equal.\n"_qs;
    QString content;
    while (content.size() < bytes)
        content += line;
    text.appendContent(content.left(bytes));
    return text;
}

void applyOnePiece(benchmark::State& state)
{
    const QString piece = u"so the answer is **42**. "_qs;
    for (auto _ : state) {
        // A page of the same size each time, its text not shared with an earlier one.
        state.PauseTiming();
        WrittenTestAnswerText page = pageHolding(state.range(0));
        state.ResumeTiming();
        page.appendContent(piece);
        benchmark::DoNotOptimize(page.shown());
    }
}
BENCHMARK(applyOnePiece)->Arg(1024)->Arg(20 * 1024)->Arg(100 * 1024);

// The session screen's rows after a piece: three pages, the last one growing.
void screenRowsTakeOnePiece(benchmark::State& state)
{
    const QString piece = u"so the answer is **42**. "_qs;
    const QString screenshot = u"data:image/png;base64,iVBORw0KGgo="_qs;
    QList<WrittenQuestionAnswer> pages{{screenshot, pageHolding(2048).shown()},
                                       {screenshot, pageHolding(2048).shown()},
                                       {screenshot, pageHolding(state.range(0)).shown()}};
    const QString before = pages.last().answer;
    WrittenTestPageListModel rows;
    for (auto _ : state) {
        // The rows as they were before the piece, their text not shared with the pages.
        state.PauseTiming();
        pages.last().answer = before;
        rows.sync(pages);
        pages.last().answer = QString(before.constData(), before.size()) + piece;
        state.ResumeTiming();
        rows.sync(pages);
    }
}
BENCHMARK(screenRowsTakeOnePiece)->Arg(1024)->Arg(20 * 1024)->Arg(100 * 1024);

// A 3840x2160 screenshot of a page of text, as the desktop sends it.
QString screenshotDataUri()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int row = 0; row < 2160; row += 24)
        painter.drawText(8, row + 18,
                         u"Question %1: find the shortest path through the weighted graph below."_qs.arg(row));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return u"data:image/png;base64,"_qs + QString::fromLatin1(png.toBase64());
}

void readScreenshot(benchmark::State& state)
{
    const QString dataUri = screenshotDataUri();
    for (auto _ : state)
        benchmark::DoNotOptimize(writtenTestQuestionImageFromData(dataUri));
    state.SetBytesProcessed(state.iterations() * dataUri.size());
}
BENCHMARK(readScreenshot)->Unit(benchmark::kMillisecond);

// The picture the session screen draws from the same data URI, scaled down as it is read.
void readScreenshotPicture(benchmark::State& state)
{
    const QString dataUri = screenshotDataUri();
    for (auto _ : state)
        benchmark::DoNotOptimize(readWrittenTestQuestionPicture(dataUri, WrittenTestQuestionPicture::kDecodeBound));
    state.SetBytesProcessed(state.iterations() * dataUri.size());
}
BENCHMARK(readScreenshotPicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // Drawing the screenshot's text needs the fonts of a GUI application.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
