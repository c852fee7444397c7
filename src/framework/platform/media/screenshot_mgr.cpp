/*
 * Has the engine draw into a command list at the end of a frame and turns that list into a bitmap
 * for the PNG. Both public calls return before the file exists, and the name and capture fields
 * are read only after the wait.
 */
#include "framework/platform/media/screenshot_mgr.h"

#include <algorithm>

#include "runtime/engine/device.h"
#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/engine.h"

namespace tarvexo {
namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;

Bitmap CaptureScreen() {
    Painter painter;
    Engine::Instance().Draw(painter);
    return Renderer().Capture(painter.Commands());
}

}  // namespace

void ScreenshotMgr::CaptureScreenshot() {
    StartRoutine(Internal_CaptureScreenshot());
}

void ScreenshotMgr::CustomCaptureScreenshot() {
    StartRoutine(Internal_CustomCaptureScreenshot());
}

Routine ScreenshotMgr::Internal_CaptureScreenshot() {
    co_await Wait::EndOfFrame();
    WritePng(CaptureScreen(), Device::PersistentFolder() / fileName);
}

Routine ScreenshotMgr::Internal_CustomCaptureScreenshot() {
    co_await Wait::EndOfFrame();
    const Bitmap screen = CaptureScreen();
    Bitmap part(std::max(captureWidth, 1), std::max(captureHeight, 1), kOpaqueBlack);
    // Bitmap rows count from the top, captureY from the bottom: a screen 1000 high with captureY
    // 100 and height 200 gives top 700, so rows 700 to 899 are copied.
    const int top = screen.height - captureY - part.height;
    // The bounds keep reads on the screen; with top at -50, y starts at 0 and fills the part from
    // row 50.
    for (int y = std::max(top, 0); y < std::min(top + part.height, screen.height); ++y) {
        for (int x = std::max(captureX, 0); x < std::min(captureX + part.width, screen.width); ++x) {
            part.Row(y - top)[x - captureX] = screen.At(x, y) | kOpaqueBlack;
        }
    }
    WritePng(part, Device::PersistentFolder() / fileName);
}

}  // namespace tarvexo
