// Shows the latest log entries on screen, for a device without a terminal. It stays out of sight and takes no input
// until somebody draws `gestureCount` circles in one stroke.
#pragma once

#include <memory>
#include <optional>

#include "runtime/engine/debug/debug_gui.h"
#include "runtime/engine/log.h"

namespace tarvexo {

class LogViewer final : public DebugPanel {
public:
    static constexpr std::size_t kEntriesKept = 200;

    explicit LogViewer(int circles);

    void OnFrame() override;
    void OnGui(DebugGui& gui) override;

    int gestureCount;

private:
    class History;

    // Follows one stroke and adds up how far its heading has turned.
    class CircleCounter {
    public:
        void Follow(Vec2 point);
        int Circles() const;

    private:
        std::optional<Vec2> lastPoint_;
        std::optional<Vec2> lastStep_;
        float turned_ = 0;  // radians, anticlockwise
    };

    std::shared_ptr<History> history_;
    Log::Subscription subscription_;
    CircleCounter stroke_;
    bool isShown_ = false;
    bool showsInformation_ = true;
    float scroll_ = 0;
    Rect window_{10, 140, 700, 1000};
};

}  // namespace tarvexo
