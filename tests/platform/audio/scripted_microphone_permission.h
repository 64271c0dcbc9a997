#pragma once

#include "platform/audio/microphone_permission.h"
#include "utils/general_exception.h"

namespace vantoro::test {

// The microphone permission as the test scripts it, counting what was asked of it.
class ScriptedMicrophonePermission final : public MicrophonePermission {
public:
    [[nodiscard]] QCoro::Task<Result<MicrophonePermissionStatus>> status() override { co_return Ok(current); }

    [[nodiscard]] QCoro::Task<Result<bool>> request() override
    {
        ++requests;
        if (current == MicrophonePermissionStatus::denied && grantOnRequest)
            current = MicrophonePermissionStatus::granted;
        co_return Ok(current == MicrophonePermissionStatus::granted);
    }

    [[nodiscard]] QCoro::Task<Result<void>> openAppSettings() override
    {
        ++settingsOpened;
        if (hasSettingsPage)
            co_return Ok();
        co_return Error{makeFailure<GeneralException>(u"no settings page"_qs)};
    }

    MicrophonePermissionStatus current = MicrophonePermissionStatus::denied;
    // What the user answers when asked; a permanent refusal asks nobody.
    bool grantOnRequest = true;
    bool hasSettingsPage = true;
    int requests = 0;
    int settingsOpened = 0;
};

} // namespace vantoro::test
