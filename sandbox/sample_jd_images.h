#pragma once

#include <QString>

namespace vantoro::sandbox {

// The screenshots a user picks for a job-description analysis, written into a folder.
struct SampleJdImages {
    static constexpr auto kPng = u"jd-screenshot.png";
    // A WebP picture under a JPEG's name, as phones save them.
    static constexpr auto kWebpNamedJpg = u"jd-offer.jpg";
    // Bytes no image reader takes, under a PNG's name.
    static constexpr auto kUnreadable = u"jd-broken.png";
};

// Writes the three files into `folder` (made when missing); false when one cannot be written.
bool writeSampleJdImages(const QString& folder);

} // namespace vantoro::sandbox
