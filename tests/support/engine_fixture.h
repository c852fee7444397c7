// A headless engine on a virtual clock and a temporary folder. An error or exception in the log fails the test unless
// the test said that it expects it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/raw_input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/math.h"
#include "runtime/io/files.h"

namespace tarvexo {

class EngineFixture : public ::testing::Test {
public:
    // A Monday, at noon in UTC.
    static constexpr std::int64_t kStartUnixSeconds = 1'749'470'400;

    EngineFixture();
    ~EngineFixture() override;

    Engine& GetEngine() { return *engine_; }
    // Shuts the engine down and starts another on the same folders.
    void RestartEngine();
    std::filesystem::path DataFolder() const { return folder_ / "data"; }
    // Adds a file, such as "templates/page.xml", to an asset root of this test's own that is searched first.
    void WriteAsset(std::string_view relativePath, std::string_view content);

    void Step(int frames = 1);
    void Wait(double seconds);

    // Input in design space; each runs the frames that deliver it.
    void Press(Vec2 point, int pointerId = 0);
    void MoveTo(Vec2 point, int pointerId = 0);
    void Release(Vec2 point, int pointerId = 0);
    void Tap(Vec2 point);
    // Fails the test unless exactly one reachable target's path ends in `path`.
    void Tap(std::string_view path);
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 point, float notches);
    void Type(std::string_view text);
    void PressKey(Key key);

    // Error and exception entries containing this text, before or after the call, are expected; at least one must come.
    void ExpectError(std::string text);
    // Entries of any type so far that contain the text.
    int CountLogged(std::string_view text) const;
    std::vector<LogEntry> Logged() const;

    // The visible text at that path of the overlay's inspection.
    static std::optional<std::string> TextAt(const std::string& path);
    // The current frame, drawn at full quality.
    Bitmap Capture();
    uint32_t PixelAt(int x, int y) { return Capture().At(x, y); }
    // Writes the current frame as a PNG.
    void SavePicture(const std::filesystem::path& file);

private:
    void CheckLog() const;

    TempFolder folder_;
    mutable std::mutex logMutex_;
    std::vector<LogEntry> logged_;
    std::vector<std::string> expectedErrors_;
    Log::Subscription subscription_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tarvexo
