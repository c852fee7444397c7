// The reward layer's device settings. Each holds an engine time in seconds, so one that an earlier run wrote may lie
// in this run's future.
#pragma once

#include <string_view>

#include "runtime/engine/settings.h"
#include "runtime/engine/time.h"

namespace tarvexo {

struct ZqPlayerPrefsKey {
    static constexpr const char* zqOutputTime = "zqOutputTime";  // a cash-card reward was paid or its page closed
    static constexpr const char* taskTime = "taskTime";          // the finished-task popup opened
    static constexpr const char* comboTime = "comboTime";        // the combo reward popup closed
};

struct LocalSave {
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Settings::GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Settings::SetFloat(key, value); }
    static void SetToNow(std::string_view key) { SetFloat(key, Time::Now()); }
};

}  // namespace tarvexo
