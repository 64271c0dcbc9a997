// An answer laid into a text document, as the answer views show it; formulas stay as their
// source since no typesetter runs here.

#include "fuzz_input.h"
#include "ui/markdown/answer_document.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <sanitizer/lsan_interface.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Documents need the application's fonts; it lives as long as the process.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Qt's fonts keep, and at times lose, memory for every script and size they meet first;
    // that is not this target's to find. Memory errors are still caught.
    const __lsan::ScopedDisabler qtFonts;
    const QString answer = vantoro::fuzz::textOf(data, size);
    QTextDocument document;
    vantoro::AnswerDocument filled(document);
    filled.fill(answer, true, nullptr);
    filled.fill(answer, false, nullptr);
    return 0;
}
