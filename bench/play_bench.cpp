// The bot plays the real game: the cost of a frame beside bare SDL copies of as many pixels, the speed of the logic
// alone, and the memory over many games.
#include <SDL.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>

#include "driver/driver.h"
#include "process_usage.h"
#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/time.h"
#include "runtime/io/command_line.h"
#include "stopwatch.h"
#include "support/board_bot.h"

namespace tarvexo {
namespace {

// Has a BoardBot play the game through a Driver while one of three measures watches. A
// frameStarting listener notes when each frame begins, and MeasureFrames draws at frameEnded and
// takes the difference, so a sample covers both the game's step and its picture. BareCopier then
// repeats that frame's command list as plain blits. MeasureLogic adds no drawing of its own, and
// MeasureMemory draws only now and then. main runs one measure per process and clears the
// frameEnded listeners before the Bench goes.
constexpr int kTimedGames = 2;
constexpr int kTimedMoves = 30;
constexpr int kEarlyGame = 10;
constexpr int kLastGame = 200;
// While memory is watched, enough frames are drawn to keep the renderer's caches in use.
constexpr int kDrawEvery = 40;

// Takes a copy, as sorting would disturb the caller's order. The position is rounded down: the
// median of 10 samples is at 4.5, so the fifth smallest is returned. A share of 1 gives the
// largest.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

// Copies a ready-made surface of the same size for each thing in a frame.
class BareCopier {
public:
    double Milliseconds(const DrawList& frame) {
        std::vector<std::pair<SDL_Surface*, SDL_Rect>> copies;
        for (const DrawCommand& command : frame) {
            const Vec2 corner = command.transform.Apply({0, 0});
            const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y),
                                 std::min(static_cast<int>(command.size.x), kDesignWidth),
                                 std::min(static_cast<int>(command.size.y), kDesignHeight)};
            // Surfaces are found or made before the clock starts, so only blits are timed. The
            // cache owns them, which keeps these raw pointers valid.
            copies.emplace_back(SpriteOfSize(place.w, place.h), place);
        }
        const double start = NowMilliseconds();
        for (auto& [sprite, place] : copies) {
            // The first command's surface is copied without blending, as a background. Surfaces
            // are shared by size, so the mode is set anew before each blit.
            SDL_SetSurfaceBlendMode(sprite, sprite == copies.front().first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // SDL writes the clipped rectangle back into place, which is why the list is built
            // afresh for each frame.
            SDL_BlitSurface(sprite, nullptr, screen_.get(), &place);
        }
        return NowMilliseconds() - start;
    }

private:
    using Surface = std::shared_ptr<SDL_Surface>;

    static Surface Make(int width, int height) {
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                        &SDL_FreeSurface);
        SDL_FillRect(surface.get(), nullptr, 0xFF8452C4);
        return surface;
    }

    SDL_Surface* SpriteOfSize(int width, int height) {
        // A size not met before inserts an empty pointer, which the next line fills. The cache key
        // keeps a zero width or height, while the surface is at least one pixel each way.
        Surface& sprite = sprites_[{width, height}];
        if (!sprite) sprite = Make(std::max(width, 1), std::max(height, 1));
        return sprite.get();
    }

    Surface screen_ = Make(kDesignWidth, kDesignHeight);
    std::map<std::pair<int, int>, Surface> sprites_;
};

class Bench : public GameControls, public Tracked {
public:
    Bench() {
        Engine::Instance().frameStarting.Add({this, [this] { frameBegan_ = NowMilliseconds(); }});
        WaitForStart();
        // Leaves a game in progress, which PlayGame expects on entry and restores before it
        // returns.
        StartGame();
    }

    Json Try(const std::string& command) override { return driver_.Execute(command); }

    void MeasureFrames() {
        BareCopier copier;
        std::vector<double> frames, bare;
        Engine::Instance().frameEnded.Add({this, [&] {
                                               // A frame that Render did not draw gives no sample,
                                               // so still frames cannot lower the median.
                                               if (!Draw()) return;
                                               frames.push_back(NowMilliseconds() - frameBegan_);
                                               // Timed after the frame's own sample is stored, so
                                               // the copying is not charged to the game.
                                               bare.push_back(copier.Milliseconds(painter_.Commands()));
                                           }});
        for (int game = 0; game < kTimedGames; ++game) PlayGame(kTimedMoves);
        fmt::print(
            "a frame during play: median {:.2f} ms, {:.2f} times the bare copy (target 1.5); 99th percentile {:.1f} ms "
            "(target 16.7), worst {:.0f} ms, of {} drawn\n",
            Percentile(frames, 0.5), Percentile(frames, 0.5) / Percentile(bare, 0.5), Percentile(frames, 0.99),
            Percentile(frames, 1), frames.size());
    }

    void MeasureLogic() {
        const double start = NowMilliseconds();
        const double gameStart = Time::PreciseNow();
        for (int game = 0; game < kTimedGames; ++game) PlayGame(kTimedMoves);
        // Game seconds become milliseconds before the division: 60 s played in 300 ms is 200 times
        // real time.
        fmt::print("game logic without drawing, the bot's own work included: {:.0f} times real time (target 200)\n",
                   (Time::PreciseNow() - gameStart) * 1000 / (NowMilliseconds() - start));
    }

    void MeasureMemory() {
        Engine::Instance().frameEnded.Add({this, [this, frame = 0]() mutable {
                                               if (++frame % kDrawEvery == 0) Draw();
                                           }});
        double early = 0;
        for (int game = 1; game <= kLastGame; ++game) {
            PlayGame(0);
            // Growth is counted from here rather than from the start, so what the first games load
            // is left out. From 60 MB to 63 MB would print +5.0%.
            if (game == kEarlyGame) early = ResidentMegabytes();
        }
        fmt::print(
            "memory, drawing off screen: peak {:.0f} MB (target 90); {:+.1f}% from game {} to {} (target under 5)\n",
            PeakMegabytes(), 100 * (ResidentMegabytes() / early - 1), kEarlyGame, kLastGame);
    }

private:
    // The commands stay in painter_ afterwards, and MeasureFrames hands them to BareCopier.
    bool Draw() {
        painter_.Reset();
        Engine::Instance().Draw(painter_);
        return renderer_.Render(painter_.Commands());
    }

    void PlayGame(int goodMoves) {
        BoardBot bot(*this);
        bot.Play(goodMoves);
        bot.PlayToGameOver();
        GoHome();
        StartGame();
        ForgetTraffic();
    }

    // Comes before driver_, which is given its path and must be destroyed first.
    TempFolder folder_;
    Driver driver_{{.dataDir = folder_.Path(), .seed = 1, .now = kTestStartTime}};
    Painter painter_;
    Renderer renderer_;
    double frameBegan_ = 0;
};

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    using namespace tarvexo;
    // The names must match those in the IsMember check below, since at() throws for one that is
    // not here.
    const std::map<std::string, void (Bench::*)()> measures = {
        {"frames", &Bench::MeasureFrames}, {"logic", &Bench::MeasureLogic}, {"memory", &Bench::MeasureMemory}};
    CLI::App command("The bot plays the real game: the cost of a frame, the speed of the logic, or the memory.",
                     "play_bench");
    std::string measure;
    command.add_option("MEASURE", measure, "frames, logic or memory")
        ->required()
        ->check(CLI::IsMember({"frames", "logic", "memory"}));
    return RunCommandLine(command, argc, argv, [&] {
        Log::SetEcho(Log::Echo::Nothing);
        Bench bench;
        (bench.*measures.at(measure))();
        // The listener of MeasureFrames refers to that method's locals, which are gone by now, so
        // it must not be called while bench is torn down.
        Engine::Instance().frameEnded.Clear();
        return 0;
    });
}
