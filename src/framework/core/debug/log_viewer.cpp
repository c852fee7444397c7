/*
 * Keeps the latest log entries from the moment it is constructed and shows them once a drawn
 * gesture asks for it. OnFrame feeds the pointer to the circle counter while the window is hidden;
 * OnGui draws the window from a copy of the history until Close is pressed.
 */
#include "framework/core/debug/log_viewer.h"

#include <cmath>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "runtime/engine/input/input.h"

namespace tarvexo {
namespace {

// A shorter step has no dependable heading.
constexpr float kShortestStep = 16;
// Anything sharper is a stroke going back and forth, as when a block is dragged.
constexpr float kSharpestTurn = kPi * 2 / 3;
constexpr float kHeaderHeight = 3 * DebugGui::kLineHeight;
constexpr float kCloseWidth = 120;

struct Line {
    LogType type;
    std::string text;
};

Color ColorOf(LogType type) {
    if (type == LogType::Info) return Color::White();
    return type == LogType::Warning ? Color::Yellow() : Color::Red();
}

}  // namespace

// Written by any thread that logs.
class LogViewer::History {
public:
    void Add(const LogEntry& entry) {
        const std::scoped_lock lock(mutex_);
        // The newest goes to the front, so the entry dropped at the back is the oldest.
        lines_.push_front({entry.type, entry.message});
        if (lines_.size() > kEntriesKept) lines_.pop_back();
    }

    // A copy, because drawing a line may log.
    std::deque<Line> NewestFirst() {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

    void Clear() {
        const std::scoped_lock lock(mutex_);
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::deque<Line> lines_;
};

void LogViewer::CircleCounter::Follow(Vec2 point) {
    if (!lastPoint_) lastPoint_ = point;
    const Vec2 step = point - *lastPoint_;
    // lastPoint_ stays where it is, so slow movements add up until they reach the 16 units of a
    // step.
    if (glm::length(step) < kShortestStep) return;
    lastPoint_ = point;

    // The first step is compared with itself and turns by 0.
    const Vec2 before = std::exchange(lastStep_, step).value_or(step);
    // The signed angle between two steps, from cross and dot product: (1, 0) followed by (0, 1)
    // gives atan2(1, 0), a quarter turn anticlockwise.
    const float turn = std::atan2(before.x * step.y - before.y * step.x, glm::dot(before, step));
    turned_ = std::abs(turn) > kSharpestTurn ? 0 : turned_ + turn;
}

int LogViewer::CircleCounter::Circles() const {
    // Counts either direction and only full circles: 13 radians / 6.28 is 2.07, so 2.
    return static_cast<int>(std::abs(turned_) / (2 * kPi));
}

LogViewer::LogViewer(int circles)
    : gestureCount(circles),
      history_(std::make_shared<History>()),
      subscription_(Log::Listen([history = history_](const LogEntry& entry) { history->Add(entry); })) {}

void LogViewer::OnFrame() {
    // Lifting the pointer forgets the turns, so circles from separate strokes do not add up.
    if (isShown_ || !Input::PointerIsDown()) {
        stroke_ = CircleCounter();
        return;
    }
    stroke_.Follow(Input::PointerPosition());
    isShown_ = stroke_.Circles() >= gestureCount;
}

void LogViewer::OnGui(DebugGui& gui) {
    if (!isShown_) return;
    window_ = gui.BeginWindow(window_, "Log");

    gui.BeginRow();
    if (gui.Button("Close", kCloseWidth)) isShown_ = false;
    if (gui.Button("Clear")) history_->Clear();
    showsInformation_ = gui.Toggle(showsInformation_, "Information");
    gui.EndRow();

    scroll_ = gui.BeginScroll(scroll_, window_.height - kHeaderHeight);
    for (const Line& line : history_->NewestFirst()) {
        if (line.type == LogType::Info && !showsInformation_) continue;
        gui.SetColor(ColorOf(line.type));
        gui.Label(line.text);
    }
    gui.EndScroll();
    gui.EndWindow();
}

}  // namespace tarvexo
