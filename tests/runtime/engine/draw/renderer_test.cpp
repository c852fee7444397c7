/*
 * Paints small scenes through a Painter and checks the pixels or the statistics that a Renderer
 * makes of its command list. Shot covers the windowless path: it records into a fresh Painter and
 * captures the result with a fresh Renderer. WindowTest adds a window whose surface can be read
 * back. Where one Renderer lives through several Render calls, the order of those calls matters,
 * because the return value tells whether anything had to be drawn since the call before. Positions
 * are design units on a 720 by 1280 screen, one pixel each unless another output size is given.
 */
#include "runtime/engine/draw/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "runtime/engine/draw/sdl_surface.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

// Pixels are 32-bit values with alpha in the top byte, then red, green and blue.
constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// Twice as wide as high, red on the left and blue on the right, so a flip, a turn or a wrong
// stretch shows up in the colour at a chosen point.
PictureRef RedThenBlue() {
    return Picture::FromSvg(R"(<svg viewBox="0 0 20 10"><rect width="10" height="10" fill="#f00"/>
                               <rect x="10" width="10" height="10" fill="#00f"/></svg>)",
                            "halves");
}

// The default size gives one pixel per design unit, so tests can use the same numbers for drawing
// and for sampling.
Bitmap Shot(const std::function<void(Painter&)>& paint, int width = 720, int height = 1280) {
    Painter painter;
    paint(painter);
    return Renderer(width, height).Capture(painter.Commands());
}

// A window of SDL's dummy driver, whose pixels are what a player would see.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // The hints have to come before SDL_Init, which picks the video driver. The override
        // priority makes this choice win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Init(SDL_INIT_VIDEO);
        window_.reset(SDL_CreateWindow("", 0, 0, 360, 640, SDL_WINDOW_RESIZABLE));
    }
    ~WindowTest() override {
        // The window must go before SDL_Quit. Left to the member's own destructor it would go too
        // late, since members are destroyed after this body has run.
        window_.reset();
        SDL_Quit();
    }
    // Asks SDL for the surface afresh at each call, because a resize makes the earlier one
    // invalid, and returns a copy that later renders can't change.
    Bitmap Shown() { return CopyOf(*SDL_GetWindowSurface(window_.get())); }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
};

// Draws the same picture with one setting changed per case and samples a point in its top left and
// bottom right quarters. The picture covers 50 to 150 on both axes, with the colours meeting at x
// = 100.
TEST(Renderer, FlipsTurnsClipsAndColours) {
    struct Case {
        const char* name;
        std::function<void(Painter&, DrawOptions&)> set;
        uint32_t topLeft, bottomRight;
    };
    // A clockwise quarter turn brings the red left half to the top, so its two samples equal the
    // plain ones; the turn back is the case that tells the directions apart. Half fade over black
    // gives 255 * 0.5, rounded to 0x80. Grey turns full red into 76 and full blue into 28 of 255,
    // so red stays the lighter.
    const Case cases[] = {
        {"plain", [](Painter&, DrawOptions&) {}, kRed, kBlue},
        {"flipped", [](Painter&, DrawOptions& o) { o.flipX = true; }, kBlue, kRed},
        {"turned clockwise", [](Painter& p, DrawOptions&) { p.Rotate(90); }, kRed, kBlue},
        {"turned back", [](Painter& p, DrawOptions&) { p.Rotate(-90); }, kBlue, kRed},
        {"clipped",
         [](Painter& p, DrawOptions&) {
             // The clip is given in the translated space, so it covers 100 to 150 on the screen
             // and leaves just the bottom right quarter.
             p.Clip({0, 0, 50, 50});
         },
         kBlack, kBlue},
        {"faded", [](Painter& p, DrawOptions&) { p.Fade(0.5f); }, 0xFF800000, 0xFF000080},
        {"tinted", [](Painter& p, DrawOptions&) { p.Tint(Color::Red()); }, kRed, kBlack},
        {"grey", [](Painter& p, DrawOptions&) { p.Grey(); }, 0xFF4C4C4C, 0xFF1C1C1C},
        {"from the left",
         [](Painter&, DrawOptions& o) {
             o.fill = {FillMethod::Horizontal, 0.5f};
         },
         kRed, kBlack},
        {"from the right",
         [](Painter&, DrawOptions& o) {
             o.fill = {FillMethod::Horizontal, 0.5f, true};
         },
         kBlack, kBlue},
        {"from below",
         [](Painter&, DrawOptions& o) {
             o.fill = {FillMethod::Vertical, 0.5f};
         },
         kBlack, kBlue},
        {"a quarter turn",
         [](Painter&, DrawOptions& o) {
             // The sweep starts at the top and runs clockwise. A quarter fills the top right,
             // where neither sample lies.
             o.fill = {FillMethod::Radial, 0.25f};
         },
         kBlack, kBlack},
        {"three quarters",
         [](Painter&, DrawOptions& o) {
             // Three quarters reach round to the bottom left, so the top left sample alone stays
             // empty.
             o.fill = {FillMethod::Radial, 0.75f};
         },
         kBlack, kBlue},
        {"anticlockwise",
         [](Painter&, DrawOptions& o) {
             // The other way round, the first quarter is the top left.
             o.fill = {FillMethod::Radial, 0.25f, true};
         },
         kRed, kBlack},
    };
    for (const Case& each : cases) {
        const Bitmap shot = Shot([&](Painter& painter) {
            DrawOptions options;
            // Puts the picture's centre at the origin, so that turns pivot about it and the
            // sampled points stay inside.
            painter.Translate({100, 100});
            each.set(painter, options);
            painter.Draw(RedThenBlue(), {-50, -50, 100, 100}, options);
        });
        EXPECT_EQ(shot.At(75, 75), each.topLeft) << each.name;
        EXPECT_EQ(shot.At(125, 125), each.bottomRight) << each.name;
        // One pixel past the right edge at x = 150 must stay background in every case.
        EXPECT_EQ(shot.At(151, 125), kBlack) << each.name;
    }
}

// A turned picture is sampled only where it may show; its soft edges must survive that, at every angle.
TEST(Renderer, ATurnedPictureKeepsAllOfItsEdges) {
    const PictureRef white =
        Picture::FromSvg(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#fff"/></svg>)", "white");
    // Angles off the quarter turns, where edges cross pixels at a slant and part of the coverage
    // sits in half-covered pixels.
    for (const float degrees : {7.0f, 30.0f, 45.0f, 133.0f}) {
        const Bitmap shot = Shot([&](Painter& painter) {
            painter.Translate({100, 100});
            painter.Rotate(degrees);
            painter.Draw(white, {-50, -50, 100, 100});
        });
        double ink = 0;
        // Sums coverage rather than counting pixels. The background is opaque black, so its blue
        // byte is 0, and a half-covered edge pixel adds about 0.5. A turn doesn't change the area,
        // so the total stays near 100 * 100; a lost edge row would cost about 100, well over the
        // tolerance of 30.
        for (const uint32_t value : shot.pixels) ink += (value & 0xFF) / 255.0;
        EXPECT_NEAR(ink, 100 * 100, 30) << degrees;
    }
}

TEST(Renderer, SlicedPicturesKeepTheirBordersAndLightAdds) {
    const Bitmap shot = Shot([](Painter& painter) {
        // The left border of 10 keeps the red half at its own width, so blue starts at x = 10. A
        // plain stretch from 20 to 200 would have kept red up to x = 100.
        painter.Draw(RedThenBlue(), {0, 0, 200, 10}, {.slice = {10, 0, 2, 0}});
        painter.FillRect({0, 20, 200, 10}, Color::Green());
        painter.Draw(RedThenBlue(), {0, 20, 200, 10}, {.additive = true});
    });
    EXPECT_EQ(shot.At(9, 5), kRed);
    EXPECT_EQ(shot.At(10, 5), kBlue);
    EXPECT_EQ(shot.At(199, 5), kBlue);
    // Unsliced, red reaches x = 100 here, and red added to the green beneath gives yellow.
    EXPECT_EQ(shot.At(50, 25), 0xFFFFFF00);
}

// The output is three times the design size, so the picture is 60 pixels wide and its colours meet
// at x = 30. Pure colours on both sides of that line show that it was rasterised at the larger
// size and not enlarged from a small bitmap.
TEST(Renderer, ALargeScreenGetsItsOwnSharpPixels) {
    const Bitmap shot = Shot([](Painter& painter) { painter.Draw(RedThenBlue(), {0, 0, 20, 10}); }, 2160, 3840);
    EXPECT_EQ(shot.At(29, 15), kRed);
    EXPECT_EQ(shot.At(30, 15), kBlue);
}

TEST(Renderer, AStillScreenDrawsNothingAndASmallChangeLittle) {
    Renderer renderer;
    // Builds the commands anew each time, so a still screen has to be recognised by the content of
    // its commands and not by the identity of the list.
    const auto render = [&](float x) {
        Painter painter;
        painter.Draw(Shape::Panel(), kDesignRect);
        painter.Draw(Shape::Parse("slab:sky"), {x, 100, 60, 60});
        painter.DrawText("Still", {}, {0, 900, 200, 50});
        return renderer.Render(painter.Commands());
    };
    ASSERT_TRUE(render(100));
    EXPECT_FALSE(render(100));
    const Renderer::Stats before = renderer.GetStats();
    EXPECT_TRUE(render(110));
    // Moving a 60 by 60 box by 10 touches an area of 70 by 60, which is 4200 pixels, far below the
    // limit of 10000 and the 921600 of the whole screen.
    EXPECT_LT(renderer.GetStats().pixelsRepainted - before.pixelsRepainted, 100u * 100);
    // A moved shape reuses its cached bitmap, so the count of rasterised images stays as it was.
    EXPECT_EQ(renderer.GetStats().rasterized, before.rasterized);
    // After this the same commands count as a change again.
    renderer.Invalidate();
    EXPECT_TRUE(render(110));
}

TEST(Renderer, AChangeBehindTheMiddleOfARoundedDialogDrawsNothing) {
    Renderer renderer;
    const auto render = [&](Rect button) {
        Painter painter;
        painter.Draw(Shape::Parse("slab:sky"), button);
        painter.Draw(Shape::Panel(), {100, 100, 500, 500});
        return renderer.Render(painter.Commands());
    };
    ASSERT_TRUE(render({200, 200, 100, 100}));
    // The button grows by 4 units, but both its old and new area lie under the opaque middle of
    // the dialog, so no visible pixel differs.
    EXPECT_FALSE(render({200, 200, 104, 104}));
    EXPECT_TRUE(render({102, 200, 100, 100}));  // under the dialog's rounded corner
}

TEST(Renderer, AGrowingDialogIsNotRasterisedEveryFrameAndTheCacheIsBounded) {
    Renderer renderer;
    Painter painter;
    for (int frame = 0; frame < 30; ++frame) {
        painter.Reset();
        // The scale runs from 0.70 to 0.99 in steps of 0.01. Rasterising at each step would count
        // 30, so nearby sizes have to share a bitmap.
        painter.Scale(Vec2(0.7f + static_cast<float>(frame) / 100));
        painter.Draw(Shape::Panel(), {0, 0, 300, 300});
        renderer.Render(painter.Commands());
    }
    EXPECT_LE(renderer.GetStats().rasterized, 3u);

    // Twenty heights make twenty different panels. At four bytes a pixel they would take about 66
    // MiB together, twice the limit, so older ones must be dropped.
    for (float height = 1200; height < 1220; ++height) {
        painter.Reset();
        painter.Draw(Shape::Panel(), {0, 0, 720, height});
        renderer.Render(painter.Commands());
    }
    EXPECT_LE(renderer.GetStats().cacheBytes, 32u << 20);
}

// Changes a crowded scene at random and compares what the window shows after partial repaints with
// a capture by a new Renderer, which has no earlier frame to rely on.
TEST_F(WindowTest, RepaintingOnlyTheChangesEndsInTheSamePictureAsRepaintingAll) {
    struct Item {
        Graphic graphic;
        Vec2 at;
        float scale = 1, angle = 0, alpha = 1;
        bool mask = false;  // a see-through colour over the whole screen, which grows with its dialog
    };
    const Graphic graphics[] = {RedThenBlue(), Shape::Parse("slab:sun"), Shape::Parse("box:mint"), Graphic()};
    // A fixed seed repeats the same changes in each run, so a failing round can be reproduced.
    RandomStream random(5);
    const auto index = [&](size_t count) { return static_cast<size_t>(random.Next() * static_cast<double>(count)); };
    // Braces evaluate their parts from left to right, so x is drawn from the stream before y.
    const auto anywhere = [&] { return Vec2{random.Range(-50, 720), random.Range(-50, 1280)}; };
    std::vector<Item> items;
    for (int i = 0; i < 40; ++i) items.push_back({graphics[i % 4], anywhere()});
    // Puts the two masks among the items, so some items lie beneath both, some between them and
    // some above.
    for (const long at : {12, 30}) items.insert(items.begin() + at, {.at = {360, 640}, .alpha = 0.6f, .mask = true});

    Renderer renderer(window_.get());
    for (int round = 0; round < 12; ++round) {
        // The fractional step leaves edges between pixels, where a repaint area rounded too
        // tightly would leave traces.
        items[index(items.size())].at += Vec2(7.3f, -3.6f);
        items[index(items.size())].scale = random.Range(0.8f, 1.2f);
        items[index(items.size())].angle = random.Range(0, 360);
        items[index(items.size())].alpha = random.Range(0, 1);
        std::swap(items[index(items.size())], items[index(items.size())]);
        // One item goes and one comes, so the list holds 42 at the end of each round and the
        // indices always have something to choose from.
        items.erase(items.begin() + static_cast<long>(index(items.size())));
        items.insert(items.begin() + static_cast<long>(index(items.size())), {graphics[round % 4], anywhere()});

        Painter painter;
        for (const Item& item : items) {
            // Ends with the item, so its move, turn, scale and fade don't carry over to the next.
            const Painter::Scope scope(painter);
            painter.Translate(item.at);
            painter.Rotate(item.angle);
            painter.Scale(Vec2(item.scale));
            painter.Fade(item.alpha);
            if (item.mask) {
                // Large enough to cover the screen at any angle and at the smallest scale of 0.8,
                // where it still reaches 2400 units from its centre.
                painter.FillRect({-3000, -3000, 6000, 6000}, {0.1f, 0, 0.2f, 1});
                continue;
            }
            painter.Draw(item.graphic, {0, 0, 240, 200});
            if (!item.graphic) painter.DrawText("Score 120", {.size = 50, .outline = 4}, {});
        }
        // Over the changes beneath it, and now and then away from them.
        painter.Draw(Shape::Panel(), {round % 4 == 3 ? 20.0f : 60.0f, 300, 600, 700});
        renderer.Render(painter.Commands());
        renderer.Render(painter.Commands());
        // With unchanged commands the renderer must come to rest: by the third call nothing may be
        // left to draw.
        ASSERT_FALSE(renderer.Render(painter.Commands())) << round;
        ASSERT_TRUE(Shown() == Renderer(360, 640).Capture(painter.Commands())) << round;
    }
}

TEST_F(WindowTest, FollowsTheWindowsSizeWithALetterbox) {
    Renderer renderer(window_.get());
    Painter painter;
    // Wider than the design on both sides, so it would spill into the side bars if they weren't
    // kept clear.
    painter.FillRect({-100, 0, 2000, 1280}, Color::White());
    renderer.Render(painter.Commands());

    SDL_SetWindowSize(window_.get(), 1000, 640);
    // The commands are the same as before; the new window size alone must cause a redraw.
    ASSERT_TRUE(renderer.Render(painter.Commands()));
    const Bitmap shown = Shown();
    // The height fixes the scale at 640 / 1280 = 0.5, so the design is 360 pixels wide and the
    // bars take (1000 - 360) / 2 = 320 on each side. The picture therefore fills x = 320 to 679.
    EXPECT_NE(shown.At(319, 300), kWhite);
    EXPECT_EQ(shown.At(320, 300), kWhite);
    EXPECT_EQ(shown.At(679, 639), kWhite);
    EXPECT_NE(shown.At(680, 300), kWhite);
    // Takes off the bar, then undoes the scale: (330 - 320) / 0.5 = 20 and 100 / 0.5 = 200.
    EXPECT_EQ(renderer.ToDesign({330, 100}), Vec2(20, 200));
}

}  // namespace
}  // namespace tarvexo
