// Writes the screen as it stands at the end of the current frame to a PNG file in the player's data folder.
#pragma once

#include <string>

#include "framework/core/app/singleton_mono.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class ScreenshotMgr final : public BaseMonoMgr<ScreenshotMgr> {
public:
    void CaptureScreenshot();
    // The picture always has the capture's size; what lies off the screen is black.
    void CustomCaptureScreenshot();

    std::string fileName = "Screenshot.png";
    // In screen pixels, from the bottom left.
    int captureX = 0;
    int captureY = 0;
    int captureWidth = kDesignWidth;
    int captureHeight = kDesignHeight;

private:
    Routine Internal_CaptureScreenshot();
    Routine Internal_CustomCaptureScreenshot();
};

}  // namespace tarvexo
