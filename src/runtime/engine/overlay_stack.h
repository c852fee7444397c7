// The living overlays and the pointers that they hold, for the frame loop and the input router.
#pragma once

#include <map>
#include <vector>

#include "runtime/engine/log.h"
#include "runtime/engine/overlay.h"

namespace tarvexo {

struct OverlayStack {
    static OverlayStack& Get();

    bool Contains(const Overlay* overlay) const;

    // Bottom first, each under the frame loop's catch. A visit may create and destroy overlays.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Overlay* overlay : std::vector(overlays)) {
            if (Contains(overlay)) RunGuarded([&] { visit(*overlay); });
        }
    }

    std::vector<Overlay*> overlays;
    // By pointer id; null stands for the world. A pointer whose overlay has gone has no entry.
    std::map<int, Overlay*> pointerOwners;
    // When each overlay that lingers was last seen shown, in unscaled seconds.
    std::map<const Overlay*, double> lastShown;
};

}  // namespace tarvexo
