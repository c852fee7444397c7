// One line on the screen with the frame rate and the memory in use, refreshed once a second.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/engine/debug/debug_gui.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class AssistAppProfiler final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    // From the smoothed frame time, without decimals.
    static std::string FramesPerSecond();
    // In whole megabytes.
    static std::string GetSize(std::int64_t length);

    Handle<ScreenText> viewText;
    float updateTime = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int fontSize = 20;

private:
    float deltaTime = 0.0f;
};

}  // namespace tarvexo
