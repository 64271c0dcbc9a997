/*
 * Carries the reason of a failed crop and prints it after a fixed phrase.
 */
#include "utils/image_crop_exception.h"

namespace vantoro {

ImageCropException::ImageCropException(QString reason)
    : m_reason(std::move(reason))
{
}

QString ImageCropException::toString() const
{
    return u"Failed to crop image: "_qs + m_reason;
}

} // namespace vantoro
