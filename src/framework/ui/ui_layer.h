// The eight layers that screens are stacked on, bottom first. A layer's value is its sorting order on the UI root.
#pragma once

#include <array>
#include <cstdint>

namespace tarvexo {

enum class UILayerType : int32_t { None = -1, Bottom, Normal, Top, Highest, Animation, Tips, Loading, System };

struct UILayerConst {
    static constexpr const char* Bottom = "Bottom";
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Top = "Top";
    static constexpr const char* Highest = "Highest";
    static constexpr const char* Animation = "Animation";
    static constexpr const char* Tips = "Tips";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* System = "System";

    // Indexed by UILayerType.
    static constexpr std::array AllUILayer{Bottom, Normal, Top, Highest, Animation, Tips, Loading, System};
};

}  // namespace tarvexo
