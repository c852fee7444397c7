/*
 * Draws the same things with the default compositor and with the EachPixel one and requires
 * identical pixels. The cases cross seven transforms with four partial fills and four tints, 112
 * in all. In each case both compositors start from the same backdrop, take the same samples and
 * fill, and are then compared as a whole.
 */
#include "runtime/engine/draw/compositor.h"

#include <gtest/gtest.h>

#include "runtime/engine/draw/pixel.h"
#include "runtime/engine/random.h"

namespace tarvexo {
namespace {

constexpr int kWidth = 160, kHeight = 120;

// Clear, faint, translucent and opaque pixels, in runs and alone, as art has them.
Bitmap Art(RandomStream& random, int width, int height) {
    Bitmap bitmap(width, height);
    for (uint32_t& value : bitmap.pixels) {
        const double kind = random.Next();
        // Scaled to 24 bits, so the alpha byte stays zero until a branch below sets it.
        const auto colour = static_cast<uint32_t>(random.Next() * 0xFFFFFF);
        // The shares come to about 30 per cent clear, 30 opaque and 40 with a varying alpha.
        if (kind < 0.3) {
            value = colour;  // clear, with a colour that must not show
        } else if (kind < 0.6) {
            value = 0xFF000000 | colour;
        } else {
            value = static_cast<uint32_t>(random.Next() * 255) << 24 | colour;
        }
    }
    return bitmap;
}

TEST(Compositor, TheFastWayMakesExactlyThePixelsOfThePlainOne) {
    struct Way {
        const char* name;
        Affine toFrame;
    };
    const Way ways[] = {
        {"upright, larger", Affine::Translation({-7.3f, 4.1f}) * Affine::Scaling({3.7f, 2.9f})},
        {"upright, smaller", Affine::Translation({20.5f, 10.2f}) * Affine::Scaling({0.61f, 0.83f})},
        {"nearly the same size", Affine::Translation({11, 9}) * Affine::Scaling({1.061f, 1.061f})},
        {"flipped", Affine::Translation({140, 110}) * Affine::Scaling({-2.2f, -1.7f})},
        {"turned", Affine::Translation({80, -20}) * Affine::Rotation(33) * Affine::Scaling({2.5f, 2.5f})},
        {"barely turned", Affine::Translation({5, 5}) * Affine::Rotation(0.7f) * Affine::Scaling({2, 3})},
        {"skewed", Affine{1.8f, 0.4f, -0.9f, 2.1f, 60, 10}},
    };
    const PartialFill fills[] = {{},
                                 {FillMethod::Horizontal, 0.63f, false},
                                 {FillMethod::Vertical, 0.41f, true},
                                 {FillMethod::Radial, 0.7f, false}};
    struct Tint {
        Color color;
        bool additive;
    };
    const Tint tints[] = {{Color::White(), false},
                          {{1, 1, 1, 0.35f}, false},
                          {{0.9f, 0.5f, 0.2f, 0.8f}, false},
                          {{0.4f, 0.8f, 1, 0.6f}, true}};

    // The fixed seed repeats the same art in each run, so a mismatch can be reproduced.
    RandomStream random(3);
    const Bitmap art = Art(random, 37, 29);
    for (const Way& way : ways) {
        for (const PartialFill& fill : fills) {
            for (const Tint& tint : tints) {
                Compositor fast(kWidth, kHeight), plain(kWidth, kHeight, Compositor::Method::EachPixel);
                const Raster backdrop(Art(random, kWidth, kHeight));
                const DrawCommand opaque{.color = Color::White()};
                for (Compositor* compositor : {&fast, &plain}) {
                    // The backdrop has clear and translucent pixels, so an opaque colour goes
                    // under it first. Both compositors need the same starting frame, or a
                    // difference would say nothing about Sample.
                    compositor->Fill({0, 0, kWidth, kHeight}, 0xFF203040);
                    compositor->Copy({0, 0, kWidth, kHeight}, backdrop, {0, 0}, opaque);
                }
                const DrawCommand command{.color = tint.color, .fill = fill, .additive = tint.additive};
                // Odd areas, so that rows end part way through a group of pixels.
                for (const SDL_Rect& area : {SDL_Rect{0, 0, kWidth, kHeight}, SDL_Rect{3, 7, 101, 57}}) {
                    // The second area lies inside the first and is drawn over it, so it blends
                    // onto pixels that already hold the art.
                    fast.Sample(area, art, way.toFrame, command);
                    plain.Sample(area, art, way.toFrame, command);
                }
                fast.Fill({1, 2, 83, 41}, pixel::Pack({0.2f, 0.9f, 0.4f, 0.55f}), tint.additive);
                plain.Fill({1, 2, 83, 41}, pixel::Pack({0.2f, 0.9f, 0.4f, 0.55f}), tint.additive);
                // Comparing inside ASSERT_TRUE keeps thousands of pixels out of the failure text;
                // the values streamed after it tell the case, and the test ends at the first
                // mismatch.
                ASSERT_TRUE(fast.Pixels() == plain.Pixels())
                    << way.name << ", fill " << static_cast<int>(fill.method) << ", tint " << tint.color.a;
            }
        }
    }
}

}  // namespace
}  // namespace tarvexo
