#pragma once

#include <QString>

namespace vantoro {

// What the audio check says for each permission it lacks.
struct AudioPermissionTexts {
    QString screenCapture;
    QString microphone;
    QString noMicrophone;
};

// A screen's words for missing permissions: after reading them, and after asking for them.
struct AudioPreflightTexts {
    AudioPermissionTexts check;
    AudioPermissionTexts request;
};

} // namespace vantoro
