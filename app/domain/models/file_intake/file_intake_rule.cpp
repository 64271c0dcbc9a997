/*
 * Decides whether a picked file fits one of three fixed rules, each a list of extensions with
 * content types and a size limit. Name and size are separate questions: `contentTypeOf` looks only
 * at the name, `check` only at the disk, so a caller needs both for a full answer.
 */
#include "domain/models/file_intake/file_intake_rule.h"

#include <QFileInfo>

#include <algorithm>

namespace vantoro {

namespace {

constexpr qint64 kDocumentMaxBytes = 8 * 1024 * 1024;
// Above any screenshot's file; the service's own smaller limit is checked on attach.
constexpr qint64 kScreenshotMaxBytes = 32 * 1024 * 1024;

const QString kPdf = u"application/pdf"_qs;

} // namespace

FileIntakeRule::FileIntakeRule(QList<Type> types, qint64 maxBytes)
    : m_types(std::move(types))
    , m_maxBytes(maxBytes)
{
}

const FileIntakeRule& FileIntakeRule::resumeFile()
{
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const FileIntakeRule rule(
        {{u"pdf"_qs, kPdf},
         {u"docx"_qs, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_qs}},
        kDocumentMaxBytes);
    return rule;
}

const FileIntakeRule& FileIntakeRule::knowledgePdf()
{
    static const FileIntakeRule rule({{u"pdf"_qs, kPdf}}, kDocumentMaxBytes);
    return rule;
}

const FileIntakeRule& FileIntakeRule::jdImage()
{
    static const FileIntakeRule rule(
        {{u"png"_qs, u"image/png"_qs}, {u"jpg"_qs, u"image/jpeg"_qs}, {u"jpeg"_qs, u"image/jpeg"_qs}},
        kScreenshotMaxBytes);
    return rule;
}

QStringList FileIntakeRule::extensions() const
{
    QStringList extensions;
    for (const Type& type : m_types)
        extensions.append(type.extension);
    return extensions;
}

std::optional<QString> FileIntakeRule::contentTypeOf(const QString& name) const
{
    const QString lower = name.trimmed().toLower();
    // The dot is part of the match: " CV.PDF " becomes "cv.pdf" and fits "pdf", while "mypdf" does
    // not.
    const auto found = std::ranges::find_if(
        m_types, [&lower](const Type& type) { return lower.endsWith(u'.' + type.extension); });
    if (found == m_types.end())
        return std::nullopt;
    return found->contentType;
}

FileIntake FileIntakeRule::check(const QString& path) const
{
    const QFileInfo file(path);
    // A missing path passes this test on purpose: its size is 0, so `checkSize` reports it as
    // empty.
    if (file.exists() && !file.isFile())
        return FileIntake::notAFile;
    return checkSize(file.size());
}

FileIntake FileIntakeRule::checkSize(qint64 bytes) const
{
    if (bytes <= 0)
        return FileIntake::empty;
    // The limit itself is allowed: with 8 MiB, 8388608 bytes are accepted and 8388609 are too
    // large.
    if (bytes > m_maxBytes)
        return FileIntake::tooLarge;
    return FileIntake::accepted;
}

} // namespace vantoro
