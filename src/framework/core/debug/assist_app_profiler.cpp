/*
 * Adds a green text to its own scene object at the start, then rewrites it with frame rate and
 * memory figures each time updateTime has passed.
 */
#include "framework/core/debug/assist_app_profiler.h"

#include "runtime/engine/device.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/time.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

void AssistAppProfiler::OnStart() {
    viewText = Object().AddComponent<ScreenText>();
    viewText->color = Color::Green();
    viewText->fontSize = fontSize;
    viewText->pixelOffset = {offsetX, offsetY + static_cast<float>(fontSize)};
}

void AssistAppProfiler::OnFrame() {
    deltaTime += Time::Delta();
    if (deltaTime < updateTime) return;
    // Starts again from zero, not from the remainder, so the next refresh is at least a full
    // updateTime away.
    deltaTime = 0.0f;
    const MemoryUse memory = Device::Memory();
    viewText->text = Format("{0}FPS 总内存{1}-占用{2} 堆内存{3}-占用{4}", FramesPerSecond(), GetSize(memory.reserved),
                            GetSize(memory.allocated), GetSize(memory.heapReserved), GetSize(memory.heapUsed));
}

std::string AssistAppProfiler::FramesPerSecond() {
    const float frameTime = Time::SmoothDelta();
    // A smoothed time of zero shows as 0 and avoids the division.
    return FormatNumber(frameTime > 0.0f ? 1.0f / frameTime : 0.0f, "f0");
}

std::string AssistAppProfiler::GetSize(std::int64_t length) {
    constexpr std::int64_t kMegabyte = 1024 * 1024;
    // Whole-number division drops the rest: 1572864 bytes give "1M".
    return Format("{0}M", length / kMegabyte);
}

}  // namespace tarvexo
