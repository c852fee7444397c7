// Easing curves. Each maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
#pragma once

#include <optional>
#include <string_view>

namespace tarvexo {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// t is clamped to [0, 1].
float ApplyEase(Ease ease, float t);
// By its name above, ignoring case and hyphens: "OutBack", "out-back".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tarvexo
