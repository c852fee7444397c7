// An on-screen window that collects warnings and errors and shows facts about memory, system, screen and build.
// Shrunk, it is a frame-rate button whose colour tells the worst thing logged so far.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/debug/debug_gui.h"
#include "runtime/engine/log.h"

namespace tarvexo {

class AssistConsole final : public DebugPanel {
public:
    AssistConsole();

    void OnStart() override;
    void OnDestroyed() override;
    void OnGui(DebugGui& gui) override;

    static std::string GetFPSInfo();

    bool AllowDebugging = false;

private:
    enum class DebugType { Log, Memory, System, Screen, Quality, Environment };
    enum Kind { kWarning, kError, kFatal, kKindCount };

    struct LogData {
        std::string time;
        Kind type;
        std::string message;
        std::string stackTrace;
    };
    // Where entries from any thread wait for the main thread, which alone touches everything else.
    class Inbox;

    void TakeInNewEntries();
    Color FpsColor() const;
    void SetExpanded(bool expanded);
    void DrawTabs(DebugGui& gui);
    void DrawLogFilters(DebugGui& gui);
    void DrawLog(DebugGui& gui);
    void DrawSystem(DebugGui& gui);

    std::shared_ptr<Inbox> inbox_;
    Log::Subscription subscription_;

    DebugType _debugType = DebugType::Log;
    std::vector<LogData> _logInformations;
    std::optional<std::size_t> _currentLogIndex;
    std::array<int, kKindCount> counts_{};
    std::array<bool, kKindCount> shown_{true, true, true};
    float _scrollLogView = 0.0f;
    float _scrollCurrentLogView = 0.0f;
    float _scrollSystemView = 0.0f;
    bool _expansion = false;
    Rect _windowRect;
};

}  // namespace tarvexo
