#pragma once

#include "platform/audio/microphone_permission.h"

namespace vantoro::test {

// The microphone permission as the test scripts it, counting what was asked of it.
class ScriptedMicrophonePermission final : public MicrophonePermission {
public:
    [[nodiscard]] QCoro::Task<Result<bool>> isGranted() override { co_return Ok(granted); }

    [[nodiscard]] QCoro::Task<Result<bool>> request() override
    {
        ++requests;
        granted = granted || grantOnRequest;
        co_return Ok(granted);
    }

    [[nodiscard]] QCoro::Task<Result<void>> openAppSettings() override
    {
        ++settingsOpened;
        co_return Ok();
    }

    bool granted = false;
    // What the user answers when asked.
    bool grantOnRequest = true;
    int requests = 0;
    int settingsOpened = 0;
};

} // namespace vantoro::test
