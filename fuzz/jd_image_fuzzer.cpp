// A picked job-description screenshot: any bytes the user's file holds, made ready for upload.

#include "fuzz_input.h"
#include "ui/jd_analysis/jd_image_normalizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const std::optional<JdPickedImage> image = normalizeJdImageNow(fuzz::bytesOf(data, size), u"shot.webp"_qs);
    // What is made ready is a PNG or a JPEG, which reads again as itself.
    if (image
        && (!(isPngSignature(image->bytes) || isJpegSignature(image->bytes))
            || normalizeJdImageNow(image->bytes, image->name) != image))
        __builtin_trap();
    return 0;
}
