#include "runtime/toolkit/font_registry.h"

#include <algorithm>

#include "runtime/engine/draw/pixel.h"
#include "runtime/engine/draw/text_layout.h"
#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {
namespace {

constexpr const char* kMono = "DejaVu Sans Mono";

class FontRegistryTest : public ToolkitFixture {
protected:
    ~FontRegistryTest() override { FontRegistry::Clear(); }

    static float WidthIn(const Label& label, const std::string& family) {
        TextStyle style = label.Style();
        style.font = family;
        return MeasureText(label.Text(), style).x;
    }
    static long RedPixels(const Bitmap& picture) {
        return std::ranges::count_if(picture.pixels, [](uint32_t pixel) {
            const Color color = pixel::Unpack(pixel);
            return color.r > 0.8f && color.g < 0.25f && color.b < 0.25f;
        });
    }
};

TEST_F(FontRegistryTest, TextsDrawInTheDefaultFontUnlessTheyNameAnother) {
    FontRegistry::Register("Mono", std::make_shared<FontAsset>("DynamicFont/Mono", std::string(kMono) + "\n"));
    FontRegistry::SetDefaultFontName("Mono");
    const auto screen = Show(R"(<text name="plain">Wide Words</text><text name="named" y="0">Wide Words</text>)");
    const auto plain = screen->GetChild<Label>("plain");
    const auto named = screen->GetChild<Label>("named");
    const float game = WidthIn(*plain, "");
    const float mono = WidthIn(*plain, kMono);
    ASSERT_GT(std::abs(mono - game), 10);
    EXPECT_NEAR(plain->Width(), mono, 1);

    // A name without a font draws in the game's typeface, not in the default font.
    named->SetFontName("Unregistered");
    EXPECT_NEAR(named->Width(), game, 1);
    named->SetFontName("Mono");
    EXPECT_NEAR(named->Width(), mono, 1);
}

TEST_F(FontRegistryTest, OutlinesAreDrawnUntilTheSwitchIsOff) {
    const auto text = Show(R"(<text name="t" font="80" color="#FFFFFF" outline="8" outlineColor="#FF0000">OO</text>)")
                          ->GetChild<Label>("t");
    EXPECT_GT(RedPixels(Capture()), 200);

    FontRegistry::SetEnhancedTextOutline(false);
    text->SetText("OOO");
    EXPECT_EQ(RedPixels(Capture()), 0);
    EXPECT_EQ(text->Style().outline, 8);
}

}  // namespace
}  // namespace tarvexo
