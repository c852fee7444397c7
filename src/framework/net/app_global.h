// How far this run has come, for the layers that behave differently before and after.
#pragma once

namespace tarvexo {

struct AppGlobal {
    // Set by the login, cleared when its connection ends. Only the login request can be sent without it.
    static inline bool IsLoginSucceed = false;
    static inline bool IsGameStart = false;
};

}  // namespace tarvexo
