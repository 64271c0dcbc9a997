/*
 * Turns a question image into the three values its upload needs: the bytes pass through untouched,
 * while the content type and the file name both come from one lookup on the image's format.
 */
#include "data/services/api/model/interview/written_question_v3_image_upload_input.h"

namespace vantoro {

namespace {

// Both pointers refer to null-terminated literals with static storage, so fromUtf16 needs no
// length.
struct ImageFormatWire {
    const char16_t* contentType;
    const char16_t* extension;
};

ImageFormatWire wireOf(WrittenTestQuestionImageFormat format)
{
    switch (format) {
    case WrittenTestQuestionImageFormat::png:
        return {u"image/png", u".png"};
    case WrittenTestQuestionImageFormat::jpeg:
        return {u"image/jpeg", u".jpg"};
    case WrittenTestQuestionImageFormat::webp:
        return {u"image/webp", u".webp"};
    case WrittenTestQuestionImageFormat::gif:
        return {u"image/gif", u".gif"};
    }
    // A new format needs its own case above; falling through to here is undefined behaviour in
    // release builds.
    Q_UNREACHABLE();
}

} // namespace

WrittenQuestionV3ImageUploadInput WrittenQuestionV3ImageUploadInput::fromImage(const WrittenTestQuestionImage& image)
{
    const ImageFormatWire wire = wireOf(image.format);
    return WrittenQuestionV3ImageUploadInput{
        .bytes = image.bytes,
        .contentType = QString::fromUtf16(wire.contentType),
        .fileName = u"question"_qs + QString::fromUtf16(wire.extension),
    };
}

} // namespace vantoro
