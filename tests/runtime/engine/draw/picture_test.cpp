/*
 * Checks how pictures, bitmaps and shapes are read and drawn: the listed art has to show
 * something, small SVG, PNG and JPEG samples have to give known pixels, and bad input has to throw
 * a DrawError. Pixels are 32-bit values with alpha in the top byte and red, green and blue below
 * it.
 */
#include "runtime/engine/draw/picture.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "runtime/engine/draw/graphic.h"
#include "runtime/engine/draw/pixel.h"
#include "runtime/engine/draw/sdl_surface.h"
#include "runtime/engine/resources/asset_files.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Picture, EveryPieceOfArtLoadsAndShowsSomething) {
    const auto files = AssetFiles::List("art", ".svg");
    ASSERT_FALSE(files.empty());
    // Taken by value because replace_extension changes the path; Load gets the name without its
    // .svg.
    for (AssetFiles::Entry entry : files) {
        const Bitmap bitmap = Picture::Load(entry.relative.replace_extension().native())->Rasterize(48, 48);
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](uint32_t value) { return value >> 24 > 0; })) << entry.file;
    }
}

TEST(Picture, AFullBackgroundIsOpaqueToItsEdges) {
    const Bitmap bitmap = Picture::Load("theme/night")->Rasterize(720, 1280);
    EXPECT_EQ(std::ranges::count_if(bitmap.pixels, [](uint32_t value) { return value < pixel::kAlpha; }), 0);
}

TEST(Picture, UseCopiesADefinition) {
    const PictureRef picture = Picture::FromSvg(R"(<svg viewBox="0 0 30 10"><defs><rect id="r" width="10" height="10"/>
        </defs><use href="#r" x="20" fill="#0f0"/></svg>)",
                                                "use");
    EXPECT_EQ(picture->Size(), Vec2(30, 10));
    const Bitmap bitmap = picture->Rasterize(60, 60);
    // The 30 by 10 view is stretched to 60 by 60, so x = 10 is 5 in the view, where the definition
    // itself must not show, and x = 50 is 25, inside the copy that begins at 20.
    EXPECT_EQ(bitmap.At(10, 55) >> 24, 0u);
    EXPECT_EQ(bitmap.At(50, 55), 0xFF00FF00);
}

TEST(Picture, ABrokenFileIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "bad.svg:1"},
        {"<svg viewBox='0 0 9 9'>\n<g>\n</svg>", "bad.svg:3"},
        {"<html/>", "not <svg>"},
        {"<svg/>", "viewBox"},
        {"<svg width='1e9' height='5'/>", "viewBox"},
        {"<svg viewBox='0 0 9 9'>\n<text>hi</text></svg>", "bad.svg:2: <text>"},
        {"<svg viewBox='0 0 9 9'><use href='#gone'/></svg>", "#gone"},
        {"<svg viewBox='0 0 9 9'><g id='a'><use href='#a'/></g></svg>", "itself"},
    };
    const TempFolder root;
    AssetFiles::SetExtraRoots({root.Path()});
    for (const auto& [svg, message] : cases) {
        // The same name is rewritten for each case, so this also needs Find to read the file again
        // after a failure.
        WriteFileAtomic(root / "art/bad.svg", svg);
        EXPECT_THAT([] { Picture::Find("bad"); },
                    ThrowsMessage<DrawError>(AllOf(HasSubstr("bad.svg"), HasSubstr(message))));
    }
    EXPECT_EQ(Picture::Find("absent"), nullptr);
    EXPECT_THAT([] { Picture::Load("absent"); }, ThrowsMessage<DrawError>(HasSubstr("absent")));
    // The extra roots outlive this test, so they are reset for the ones that follow.
    AssetFiles::SetExtraRoots({});
}

TEST(Bitmap, DecodesPngAndJpegAndRefusesTheRest) {
    Bitmap original(16, 8, 0xFF2080C0);
    original.Row(7)[15] = 0x80FF0000;
    const std::string png = EncodePng(original);
    EXPECT_TRUE(DecodeBitmap(png, "avatar") == original);

    const TempFolder folder;
    ASSERT_EQ(IMG_SaveJPG(SurfaceOver(original).get(), (folder / "a.jpg").c_str(), 95), 0);
    const std::string jpeg = ReadFile(folder / "a.jpg");
    // JPEG is lossy, so blue gets a tolerance, and it is read far from the odd pixel in the
    // opposite corner.
    EXPECT_NEAR(DecodeBitmap(jpeg, "avatar").At(1, 1) & 0xFF, 0xC0, 6);

    std::string huge = png;
    // A PNG keeps its width in bytes 16 to 19, highest first, so this adds 65536 to the 16 and
    // claims a width of 65552 without any more data.
    huge[17] = 1;
    const std::pair<std::string, const char*> refused[] = {{"", "not a PNG"},
                                                           {"<svg viewBox='0 0 9 9'/>", "not a PNG"},
                                                           {jpeg.substr(0, 30), "not a PNG"},
                                                           {png.substr(0, 45), "avatar: "},
                                                           {huge, "larger than"}};
    for (const auto& [bytes, message] : refused) {
        const auto decode = [data = bytes] { DecodeBitmap(data, "avatar"); };
        EXPECT_THAT(decode, ThrowsMessage<DrawError>(HasSubstr(message)));
    }
}

TEST(Bitmap, ShrinkingAveragesWithoutDarkeningClearEdges) {
    Bitmap halves(2, 1);
    halves.pixels = {0xFFFF0000, 0x00000000};
    // Alpha averages to (255 + 0) / 2, rounded up to 0x80, while colour is weighted by alpha; an
    // unweighted mean would halve the red as well.
    EXPECT_EQ(Resized(halves, 1, 1).At(0, 0), 0x80FF0000);
}

TEST(Shape, ASlabHasRoundCornersAHighlightAndALipAtAnySize) {
    const Tone coral = *FindTone("coral");
    for (const Vec2 size : {Vec2(64, 64), Vec2(421, 96)}) {
        const Bitmap slab =
            Shape::Parse("slab:coral").Rasterize(size, static_cast<int>(size.x), static_cast<int>(size.y));
        const int middle = slab.width / 2;
        EXPECT_EQ(slab.At(1, 1) >> 24, 0u);
        EXPECT_EQ(slab.At(slab.width - 2, slab.height - 2) >> 24, 0u);
        EXPECT_EQ(slab.At(middle, slab.height - 2), pixel::Pack(coral.dark));
        // Row 9 is read at both heights, 64 and 96, so the highlight has to reach it at either
        // size.
        EXPECT_GT(pixel::Unpack(slab.At(middle, 9)).g, coral.light.g);
        EXPECT_LT(pixel::Unpack(slab.At(middle, slab.height / 2)).g, coral.light.g);
    }
}

TEST(Shape, ReadsItsTextAndRefusesNonsense) {
    // Runs of spaces are allowed, and #00F/0.5 reads as blue at half opacity.
    EXPECT_TRUE(Shape::Parse("box:#00F/0.5  radius=8 outline=2 outlineColor=white") ==
                Shape::Box({0, 0, 1, 0.5f}, 8, Color::White(), 2));
    for (const char* text :
         {"slab:ink", "box:#12", "box:mint-pale", "box:ink/2", "box radius=x", "box depth=1", "slap"}) {
        EXPECT_THROW(Graphic::Parse(text), DrawError) << text;
    }
}

}  // namespace
}  // namespace tarvexo
