/*
 * Builds small PDFs in memory and writes them, along with one file that is no PDF, into a folder
 * under fixed names. writeSampleResumeFiles makes the folder, has onePagePdf render the contents,
 * saves the files one by one and returns their names in writing order. The first failure ends the
 * run with an empty list.
 */
#include "sample_resume_files.h"

#include <QDir>
#include <QSaveFile>

namespace vantoro::sandbox {

namespace {

// A one-page PDF saying `line`, with its cross-reference table's offsets counted.
QByteArray onePagePdf(const QByteArray& line)
{
    // The text lands in a PDF string literal unescaped, so `line` must hold no backslashes or
    // unbalanced parentheses.
    const QByteArray stream = "BT /F1 18 Tf 72 720 Td (" + line + ") Tj ET";
    // Position sets the object number, index 0 being object 1, so references such as 5 0 R break
    // when entries move.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended: the header line is 9 bytes, so object 1 is listed
        // as 0000000009.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes, hence the ten-digit padding and the space before the
    // newline.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

} // namespace

QStringList writeSampleResumeFiles(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return {};
    const QList<std::pair<QString, QByteArray>> files{
        {u"resume.pdf"_qs, onePagePdf("Sandbox resume")},
        {u"resume-fail.pdf"_qs, onePagePdf("The sandbox fails this import half way")},
        {u"resume-reject.pdf"_qs, onePagePdf("The sandbox refuses to create this import")},
        {u"resume-lost.pdf"_qs, onePagePdf("The sandbox loses the answer to this import's create")},
        {u"resume-flaky.pdf"_qs, onePagePdf("The sandbox cuts this import's event stream once")},
        {u"resume-slow.pdf"_qs, onePagePdf("The sandbox keeps this import queued a while")},
        {u"not-a-resume.pdf"_qs, QByteArray("These bytes are neither a PDF nor a DOCX document.\n")},
        {u"knowledge-sample.pdf"_qs, onePagePdf("Interview notes the sandbox extracts into knowledge candidates")},
        {u"knowledge-fail.pdf"_qs, onePagePdf("The sandbox fails this knowledge import")},
    };
    QStringList written;
    for (const auto& [name, bytes] : files) {
        QSaveFile file(QDir(folder).filePath(name));
        // A short write counts as a failure too. Files committed in earlier rounds stay in the
        // folder.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return {};
        written.append(name);
    }
    return written;
}

} // namespace vantoro::sandbox
