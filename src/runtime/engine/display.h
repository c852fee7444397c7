// The logical screen, which is always 720x1280 whatever the window's size, and the game's wishes for it.
#pragma once

#include <array>
#include <string_view>

#include "runtime/engine/math.h"

namespace tarvexo {

// No text of the design is smaller than kSmallestDesignText, so a window that keeps the design at least
// kLeastReadableText / kSmallestDesignText of its size keeps every text readable.
inline constexpr float kSmallestDesignText = 22;
inline constexpr float kLeastReadableText = 11;

// Only the frame rate changes anything on a desktop. The rest is kept so that it reads back.
struct DisplayPreferences {
    int targetFrameRate = 60;  // 0 or less means 60
    int vSyncCount = 0;
    int antiAliasing = 0;
    int qualityLevel = 1;  // index into Display::kQualityNames
    bool neverSleep = false;
    bool runInBackground = true;
    bool simulatePhysics = true;
    bool multiTouch = true;
    bool fullScreen = false;
    int resolutionWidth = kDesignWidth;
    int resolutionHeight = kDesignHeight;
};

struct Display {
    static constexpr std::array<std::string_view, 3> kQualityNames{"Low", "Medium", "High"};

    static constexpr int Width() { return kDesignWidth; }
    static constexpr int Height() { return kDesignHeight; }
    static constexpr float Dpi() { return 320.0f; }
    // The smallest window, in window pixels: the letterboxed design shows no text under kLeastReadableText.
    static Vec2 SmallestWindow() {
        constexpr float kShare = kLeastReadableText / kSmallestDesignText;
        return {kDesignWidth * kShare, kDesignHeight * kShare};
    }

    static DisplayPreferences& Preferences();
    // Noted, but the window stays as the player sized it.
    static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace tarvexo
