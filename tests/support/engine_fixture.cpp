/*
 * Drives an engine frame by frame for a test, feeding it input and reading back its log, texts and
 * pixels. The input methods inject an event and then step, so the engine has run a frame with it
 * by the time they return. A listener copies log entries into a list guarded by a mutex. When the
 * engine has shut down, the destructor compares the failures in that list with the texts given to
 * ExpectError.
 */
#include "support/engine_fixture.h"

#include <algorithm>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/draw/painter.h"
#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/resources/resources.h"

namespace tarvexo {
namespace {

constexpr int kDragFrames = 10;

bool Mentions(const LogEntry& entry, std::string_view text) {
    return entry.message.find(text) != std::string::npos;
}

}  // namespace

EngineFixture::EngineFixture() {
    Log::SetEcho(Log::Echo::Problems);
    // Listening starts before the first engine does, so that what it logs while starting is
    // checked as well. The lock keeps the list whole if another thread logs while the test reads
    // it.
    subscription_ = Log::Listen([this](const LogEntry& entry) {
        const std::lock_guard lock(logMutex_);
        logged_.push_back(entry);
    });
    RestartEngine();
}

EngineFixture::~EngineFixture() {
    // The engine goes first, while the subscription still lives, so that errors logged during its
    // shutdown count too.
    engine_.reset();
    CheckLog();
}

void EngineFixture::RestartEngine() {
    // Without this line, make_unique would build the new engine while the old one still had the
    // same folders. The fixed seed and start time make runs repeatable, and they also mean that a
    // restart sets the clock back to kStartUnixSeconds.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{.dataFolder = DataFolder(),
                                                     .assetRoots = {folder_ / "assets"},
                                                     .seed = 1,
                                                     .virtualClock = true,
                                                     .startUnixSeconds = kStartUnixSeconds});
}

void EngineFixture::WriteAsset(std::string_view relativePath, std::string_view content) {
    WriteFileAtomic(folder_ / "assets" / relativePath, content);
    if (relativePath.starts_with("templates/")) Resources::Reset();
}

void EngineFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->Step();
}

void EngineFixture::Wait(double seconds) {
    engine_->StepFor(seconds);
}

void EngineFixture::Press(Vec2 point, int pointerId) {
    Input::Inject(PointerInput{PointerPhase::Down, point, pointerId});
    Step();
}

void EngineFixture::MoveTo(Vec2 point, int pointerId) {
    Input::Inject(PointerInput{PointerPhase::Move, point, pointerId});
    Step();
}

void EngineFixture::Release(Vec2 point, int pointerId) {
    Input::Inject(PointerInput{PointerPhase::Up, point, pointerId});
    Step();
}

void EngineFixture::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

// Compares whole path segments from the end: "btn_ok" fits "PageUI/btn_ok" but not
// "PageUI/my_btn_ok", because a slash is put in front.
void EngineFixture::Tap(std::string_view path) {
    std::vector<Vec2> points;
    std::string reachable;
    for (const Inspection::Target& target : Overlay::InspectAll().targets) {
        if (!target.reachable) continue;
        reachable += "\n  " + target.path;
        if (target.path == path || target.path.ends_with("/" + std::string(path))) points.push_back(target.point);
    }
    // A failed ASSERT returns from this method only. Nothing is tapped and the test body goes on,
    // with the failure recorded and the reachable paths listed.
    ASSERT_EQ(points.size(), 1u) << "targets named " << path << " among:" << reachable;
    Tap(points.front());
}

void EngineFixture::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // The fractions run from 0.1 to 1, so the last move lands on `to` itself. With the press and
    // the release, a drag takes twelve frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release(to);
}

void EngineFixture::Wheel(Vec2 point, float notches) {
    Input::InjectWheel(point, notches);
    Step();
}

void EngineFixture::Type(std::string_view text) {
    Input::InjectText(std::string(text));
    Step();
}

void EngineFixture::PressKey(Key key) {
    // Down and up come in separate frames, so a key press takes two.
    for (const bool down : {true, false}) {
        Input::Inject(KeyInput{key, down});
        Step();
    }
}

void EngineFixture::ExpectError(std::string text) {
    expectedErrors_.push_back(std::move(text));
}

int EngineFixture::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Logged(), [text](const LogEntry& entry) { return Mentions(entry, text); }));
}

// Returns a copy made under the lock, so that callers can go through it while logging continues.
std::vector<LogEntry> EngineFixture::Logged() const {
    const std::lock_guard lock(logMutex_);
    return logged_;
}

std::optional<std::string> EngineFixture::TextAt(const std::string& path) {
    for (const Inspection::Text& text : Overlay::InspectAll().texts) {
        // The path must match in full here, unlike in Tap.
        if (text.path == path) return text.text;
    }
    return std::nullopt;
}

Bitmap EngineFixture::Capture() {
    Painter painter;
    engine_->Draw(painter);
    return Renderer().Capture(painter.Commands());
}

void EngineFixture::SavePicture(const std::filesystem::path& file) {
    WritePng(Capture(), file);
}

void EngineFixture::CheckLog() const {
    // Checks both ways. One expected text may cover several failures, but each text needs at least
    // one, and an entry that is not a failure does not count towards it. EXPECT rather than ASSERT
    // lets one run report every mismatch.
    std::vector<LogEntry> failures = Logged();
    std::erase_if(failures, [](const LogEntry& entry) { return !entry.IsFailure(); });
    for (const LogEntry& entry : failures) {
        const bool isExpected =
            std::ranges::any_of(expectedErrors_, [&](const auto& text) { return Mentions(entry, text); });
        EXPECT_TRUE(isExpected) << "unexpected error in the log: " << entry.message;
    }
    for (const std::string& text : expectedErrors_) {
        const bool came = std::ranges::any_of(failures, [&](const LogEntry& entry) { return Mentions(entry, text); });
        EXPECT_TRUE(came) << "an expected error never came: " << text;
    }
}

}  // namespace tarvexo
