// The waits that routines share: `co_await YieldConst::WaitFor500ms;`.
#pragma once

#include "runtime/engine/scene/routine.h"

namespace tarvexo {

// Offers ready-made Wait values for common delays, with the lengths in seconds they are built
// from. Being inline statics, the whole program shares one const copy of each, and routines await
// them without building their own. Code that runs during static initialization should not count on
// them being built yet.
struct YieldConst {
    static constexpr float Time1s = 1.0f;
    static constexpr float Time3s = 3.0f;
    static constexpr float Time5s = 5.0f;
    static constexpr float Time100ms = 0.1f;
    static constexpr float Time300ms = 0.3f;
    static constexpr float Time500ms = 0.5f;

    static inline const Wait WaitForNextFrame = Wait::NextFrame();
    static inline const Wait WaitForEndOfFrame = Wait::EndOfFrame();
    static inline const Wait WaitForFixedUpdate = Wait::FixedStep();
    static inline const Wait WaitFor1s = Wait::Seconds(Time1s);
    static inline const Wait WaitFor3s = Wait::Seconds(Time3s);
    static inline const Wait WaitFor5s = Wait::Seconds(Time5s);
    static inline const Wait WaitFor100ms = Wait::Seconds(Time100ms);
    static inline const Wait WaitFor300ms = Wait::Seconds(Time300ms);
    static inline const Wait WaitFor500ms = Wait::Seconds(Time500ms);
    // Uses RealSeconds, where the other timed waits use Seconds.
    static inline const Wait WaitForRealtime1s = Wait::RealSeconds(Time1s);
};

}  // namespace tarvexo
