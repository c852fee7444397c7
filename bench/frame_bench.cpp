// A busy frame at 720x1280 (a full-screen picture, 150 moving sprites, 30 texts), from the scene's objects to pixels,
// beside the same pixels copied by SDL's bare software renderer. The engine may take 1.5 times the bare time, and a
// still screen must draw nothing; the exit code says whether both hold. Use a release build.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/draw/sdl_surface.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/scene/camera.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/visual/sprite_renderer.h"
#include "runtime/engine/visual/world_text.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

// Registers four benchmarks and judges them through Verdict, the reporter that prints their runs
// and sums their times. EngineFrame and StillFrame drive a BusyScene, which steps the engine,
// records draw commands in a Painter and renders them. BareSdlFrame rasterizes the same pictures
// ahead of its loop, so that its timed part only copies textures. Both sides take their positions
// and texts from the same helpers, so a change there alters both alike. main must run the
// benchmarks before it calls Conclude, because the sums are filled as runs are reported.
constexpr int kSprites = 150;
constexpr int kTexts = 30;
constexpr int kSpriteSide = 72;
constexpr double kAllowedRatio = 1.5;
constexpr const char* kBackground = "theme/night";
constexpr const char* kSlabs[] = {"slab:coral", "slab:sun", "slab:mint", "slab:sky", "slab:grape"};
const TextStyle kTextStyle{.size = 30, .outline = 3, .align = TextAlign::Center, .valign = TextVAlign::Middle};

// Centres, in design space.
Vec2 SpriteAt(int index, int frame) {
    const float phase = static_cast<float>(index + frame) / 10;
    // Ten sprites to a row: index 12 is in column 2 of row 1 and circles (188, 151) at a radius of
    // 14. Each frame turns it by a tenth of a radian.
    return Vec2(50 + index % 10 * 69, 70 + index / 10 * 81) + 14.0f * Vec2(std::cos(phase), std::sin(phase));
}

Vec2 TextAt(int index) {
    // Three texts to a row: index 4 is in column 1 of row 1, at (360, 185).
    return {120 + index % 3 * 240, 60 + index / 3 * 125};
}

std::string TextOf(int index) {
    // Every index gives a different number, from 1000 to 2073, so no two texts can share one
    // picture.
    return fmt::format("Score {}", 1000 + index * 37);
}

class BusyScene {
public:
    BusyScene() : engine_({.dataFolder = folder_.Path(), .virtualClock = true}) {
        SceneObject::Make("camera").AddComponent<Camera>();
        SceneObject::Make("background").AddComponent<SpriteRenderer>().SetPicture(kBackground);
        for (int i = 0; i < kSprites; ++i) {
            SpriteRenderer& sprite = SceneObject::Make("sprite").AddComponent<SpriteRenderer>();
            sprite.SetPicture(kSlabs[i % std::size(kSlabs)]);
            sprite.size = Vec2(kSpriteSide);
            sprites_.push_back(&sprite.Object());
        }
        for (int i = 0; i < kTexts; ++i) {
            WorldText& text = SceneObject::Make("text").AddComponent<WorldText>();
            text.style = kTextStyle;
            text.SetText(TextOf(i));
            Place(text.Object(), TextAt(i));
        }
        // Draws once outside any timed loop, so that work needed only for the first picture is not
        // measured.
        Frame(0);
    }

    // The frame number alone decides where the sprites stand, so repeating a number repeats the
    // scene. StillFrame relies on this.
    void Frame(int frame) {
        for (int i = 0; i < kSprites; ++i) Place(*sprites_[i], SpriteAt(i, frame));
        engine_.Step();
        painter_.Reset();
        engine_.Draw(painter_);
        renderer_.Render(painter_.Commands());
    }

    uint64_t FramesDrawn() const { return renderer_.GetStats().framesDrawn; }

private:
    // The helpers give pixels, which BareSdlFrame uses as they are. The engine wants world units
    // about the centre of the design, hence the flip, the shift and the division.
    static void Place(SceneObject& object, Vec2 design) {
        object.SetLocalPosition(Vec3(FlipScreenY(design) - kDesignRect.Center(), 0) / Visual::kWorldPixelsPerUnit);
    }

    // Must stay above engine_, which takes its path on construction and is destroyed before it.
    TempFolder folder_;
    Engine engine_;
    Painter painter_;
    Renderer renderer_;
    std::vector<SceneObject*> sprites_;
};

void EngineFrame(benchmark::State& state) {
    BusyScene scene;
    int frame = 0;
    // The constructor has drawn frame 0, so counting from 1 makes the first timed frame move too.
    for (auto _ : state) scene.Frame(++frame);
}

void StillFrame(benchmark::State& state) {
    BusyScene scene;
    scene.Frame(0);
    // Read after the scene has been drawn, so the counter holds only what the timed loop drew.
    const uint64_t before = scene.FramesDrawn();
    for (auto _ : state) scene.Frame(0);
    state.counters["drawn"] = static_cast<double>(scene.FramesDrawn() - before);
}

void BareSdlFrame(benchmark::State& state) {
    const SdlSurface screen(
        SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_XRGB8888));
    // Declared after the screen so that it is destroyed first, since it draws into that surface.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(screen.get()), SDL_DestroyRenderer);
    // The renderer owns its textures.
    const auto upload = [&](const Bitmap& bitmap) {
        SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 bitmap.width, bitmap.height);
        // The last argument is the length of a row in bytes, at four a pixel: 288 for a slab 72
        // wide.
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    };
    const auto copy = [&](SDL_Texture* texture, Vec2 centre) {
        SDL_Rect to{};
        SDL_QueryTexture(texture, nullptr, nullptr, &to.w, &to.h);
        // From centre to corner: a slab 72 wide centred on x 188 starts at 152. The target keeps
        // the texture's own size, so nothing is scaled.
        to.x = static_cast<int>(centre.x) - to.w / 2;
        to.y = static_cast<int>(centre.y) - to.h / 2;
        SDL_RenderCopy(renderer.get(), texture, nullptr, &to);
    };

    SDL_Texture* background = SDL_CreateTextureFromSurface(
        renderer.get(),
        SurfaceOver(Picture::Load(kBackground)->Rasterize(kDesignWidth, kDesignHeight), SDL_PIXELFORMAT_XRGB8888)
            .get());
    std::vector<SDL_Texture*> slabs, texts;
    for (const char* slab : kSlabs) {
        slabs.push_back(upload(Shape::Parse(slab).Rasterize(Vec2(kSpriteSide), kSpriteSide, kSpriteSide)));
    }
    for (int i = 0; i < kTexts; ++i) {
        const TextLayout layout(TextOf(i), kTextStyle, {});
        const Rect ink = layout.InkBounds();
        texts.push_back(upload(layout.Rasterize(ink, static_cast<int>(ink.width), static_cast<int>(ink.height))));
    }

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        copy(background, kDesignRect.Center());
        for (int i = 0; i < kSprites; ++i) copy(slabs[i % slabs.size()], SpriteAt(i, frame));
        for (int i = 0; i < kTexts; ++i) copy(texts[i], TextAt(i));
        // SDL may only queue the copies until now. Without the flush their cost could fall outside
        // the iteration that asked for them.
        SDL_RenderFlush(renderer.get());
    }
}

// The dearest thing the game does often: a dialog that grows over a dimmed screen.
void DialogPopFrame(benchmark::State& state) {
    Renderer renderer;
    Painter painter;
    int frame = 0;
    for (auto _ : state) {
        // Runs from 0 to 1 over 18 frames and starts again. Frame 9 gives about 0.53, so the
        // dimming is 0.32 and the scale 0.82.
        const float progress = static_cast<float>(frame++ % 18) / 17;
        painter.Reset();
        painter.Draw(Picture::Load(kBackground), kDesignRect);
        painter.FillRect(kDesignRect, Color::Black().WithAlpha(0.6f * progress));
        // Puts the origin at the middle of the screen before scaling, so the dialog grows from its
        // centre. The rectangles below are therefore relative to that point.
        painter.Translate(kDesignRect.Center());
        painter.Scale(Vec2(Lerp(0.5f, 1.1f, progress)));
        painter.Draw(Shape::Panel(), {-290, -350, 580, 700});
        painter.Draw(Shape::Parse("slab:mint"), {-210, 180, 420, 104});
        painter.DrawText("Congratulations", kTextStyle, {-290, -350, 580, 100});
        renderer.Render(painter.Commands());
    }
}

// GetAdjustedCPUTime answers in the unit set here, so BareSdlFrame and EngineFrame must share one
// for their ratio to mean anything.
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DialogPopFrame)->Unit(benchmark::kMillisecond);

class Verdict : public benchmark::ConsoleReporter {
public:
    Verdict() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Means and medians over repetitions are reported as runs too, and would be counted on
            // top of the runs they summarize. Repetitions themselves add up on both sides, which
            // leaves the ratio as it was.
            if (run.run_type != Run::RT_Iteration) continue;
            times_[run.benchmark_name()] += run.GetAdjustedCPUTime();
            if (const auto drawn = run.counters.find("drawn"); drawn != run.counters.end())
                stillDrawn_ += drawn->second;
        }
    }

    bool Conclude() const {
        // A command-line filter may leave out either side of the ratio. Then only the still screen
        // is judged, and it passes if StillFrame did not run either.
        if (!times_.contains("EngineFrame") || !times_.contains("BareSdlFrame")) return stillDrawn_ == 0;
        const double ratio = times_.at("EngineFrame") / times_.at("BareSdlFrame");
        fmt::print("engine / bare SDL: {:.2f} (at most {})\n", ratio, kAllowedRatio);
        return ratio <= kAllowedRatio && stillDrawn_ == 0;
    }

private:
    std::map<std::string, double> times_;
    double stillDrawn_ = 0;
};

}  // namespace
}  // namespace tarvexo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so what remains is a mistake. It exits with 2,
    // apart from the 1 of a missed bound.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    tarvexo::Verdict verdict;
    benchmark::RunSpecifiedBenchmarks(&verdict);
    return verdict.Conclude() ? 0 : 1;
}
