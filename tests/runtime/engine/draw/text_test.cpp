/*
 * Follows text from markup through measuring, layout and glyph lookup to editing. The layout cases
 * take box widths from MeasureText rather than from fixed numbers, so they hold for whatever font
 * is loaded. The editor cases mix characters of one, two and three UTF-8 bytes, because text is
 * stored in bytes but must be edited by whole characters.
 */
#include <gtest/gtest.h>

#include "runtime/engine/draw/font.h"
#include "runtime/engine/draw/markup.h"
#include "runtime/engine/draw/text_editor.h"
#include "runtime/engine/draw/text_layout.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// The text with a "|" wherever a new line starts.
std::string Lines(const TextLayout& layout) {
    // Starts from the first glyph's baseline, so the layout needs at least one glyph. A change of
    // baseline from one glyph to the next marks a new line.
    std::string text;
    float baseline = layout.Glyphs().front().pen.y;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) text += '|';
        AppendUtf8(text, glyph.code);
    }
    return text;
}

TEST(Markup, NestsBothNotations) {
    const auto spans = ParseMarkup("a[color=#00FF00]b<size=40>c<color=\"#00f\">d</color>e</size>[/color]f");
    ASSERT_EQ(spans.size(), 6u);
    // One entry for each of the letters a to f, where an empty value means the style's own. After
    // d the colour falls back to the enclosing green, not to none.
    const std::optional<Color> colors[] = {{}, Color::Green(), Color::Green(), Color::Blue(), Color::Green(), {}};
    const std::optional<float> sizes[] = {{}, {}, 40, 40, 40, {}};
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_TRUE(spans[i].color == colors[i]) << spans[i].text;
        EXPECT_EQ(spans[i].size, sizes[i]) << spans[i].text;
    }
}

// A closing tag without its opening vanishes, and an unclosed one still counts as a tag. A tag
// with an unusable value, such as an unknown colour or a size out of range, stays in the text as
// typed.
TEST(Markup, DropsStrayTagsAndKeepsWhatIsNoTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"a</color></size>[/color]b", "ab"},
        {"<color=red>open", "open"},
        {"<b>x</b><br>y", "x\ny"},
        {"1 < 2 <color=red>[3]</color> >", "1 < 2 [3] >"},
        {"<color=nope>x<size=-4><size=99999>", "<color=nope>x<size=-4><size=99999>"},
    };
    for (const auto& [marked, plain] : cases) EXPECT_EQ(StripMarkup(marked), plain);
}

TEST(TextLayout, WrapsAtSpacesThenAnywhere) {
    const TextStyle style{.size = 30, .wrap = true};
    const auto wrapped = [&](const char* text, const char* widest) {
        // The box is exactly as wide as the given sample, so a line holds that much and no more.
        return Lines(TextLayout(text, style, {MeasureText(widest, style).x, 0}));
    };
    // The space stays at the end of the first line even though the line is then wider than the
    // box.
    EXPECT_EQ(wrapped("one two three", "one two"), "one two |three");
    EXPECT_EQ(wrapped("a\nb c", "a b c"), "a\n|b c");
    EXPECT_EQ(wrapped("0000000", "000"), "000|000|0");
    EXPECT_EQ(wrapped("自定义", "自定"), "自定|义");
    // No letter fits a width of 1, yet each line takes one, so the layout always moves on.
    EXPECT_EQ(TextLayout("ab", style, {1, 0}).LineCount(), 2);
    // An empty text is still one line high.
    EXPECT_FLOAT_EQ(MeasureText("", style).y, MeasureText("x", style).y);
}

TEST(TextLayout, AlignsAndShrinksWithinItsBox) {
    const Vec2 box(300, 100);
    const Rect corner = TextLayout("Hi", {.align = TextAlign::Right, .valign = TextVAlign::Bottom}, box).Bounds();
    EXPECT_NEAR(corner.Right(), 300, 0.01);
    EXPECT_NEAR(corner.Bottom(), 100, 0.01);

    const TextStyle centred{
        .size = 60, .align = TextAlign::Center, .valign = TextVAlign::Middle, .wrap = true, .shrink = true};
    const TextLayout digits("808", centred, box);
    EXPECT_EQ(digits.Scale(), 1);
    // Measured on the ink, because digits don't fill the line from top to bottom and centring the
    // line alone could look off.
    EXPECT_LT(glm::distance(digits.InkBounds().Center(), box / 2.0f), 2);

    const TextLayout sentence("Congratulations on your new best score", centred, box);
    EXPECT_LE(sentence.Size().x, 300);
    EXPECT_LE(sentence.Size().y, 100);
    // Shrinking must stop once the text fits: above 0.4 the size stays over 24 of the original 60.
    EXPECT_GT(sentence.Scale(), 0.4f);
    EXPECT_EQ(TextLayout("Congratulations", centred, {380, 300}).LineCount(), 1) << "a word shrinks before it splits";
}

TEST(TextLayout, TheOutlineSurroundsTheLetterAndNothingIsCutOff) {
    const TextLayout layout("I", {.size = 100, .color = Color::Red(), .outline = 10, .outlineColor = Color::Blue()},
                            {});
    const Rect ink = layout.InkBounds();
    const Bitmap bitmap = layout.Rasterize(ink, static_cast<int>(ink.width), static_cast<int>(ink.height));
    const uint32_t* row = bitmap.Row(bitmap.height / 2);
    EXPECT_EQ(row[bitmap.width / 2], 0xFFFF0000);
    // The outline is 10 wide on both sides of the stem, 20 pixels in all. About one on each side
    // is blended at an edge and isn't pure blue, which leaves 18.
    EXPECT_NEAR(std::count(row, row + bitmap.width, 0xFF0000FF), 18, 2);
    for (const uint32_t edge : {row[0], row[bitmap.width - 1], bitmap.At(bitmap.width / 2, 0),
                                bitmap.At(bitmap.width / 2, bitmap.height - 1)}) {
        // The top byte is alpha. A transparent rim in the middle of all four sides shows that the
        // ink bounds hold the whole outline.
        EXPECT_EQ(edge >> 24, 0u);
    }
}

TEST(Font, OtherScriptsComeFromAFallback) {
    for (const char32_t code : {U'：', U'×', U'自'})
        EXPECT_TRUE(font::GlyphOf(code).field != font::GlyphOf(U'?').field);
    // A code that no font covers gets the question mark's glyph, which is why differing from it
    // proves that a glyph was found.
    EXPECT_TRUE(font::GlyphOf(0x10FFF0).field == font::GlyphOf(U'?').field);
    EXPECT_LT(font::Kerning(U'A', U'V'), 0);
}

TEST(TextEditor, EditsByCharactersNotBytes) {
    TextEditor editor;
    editor.SetText("aé自");
    editor.Press(EditKey::Left);
    // The caret stands before the last character, so this removes the two bytes of é together.
    EXPECT_TRUE(editor.Press(EditKey::Backspace));
    EXPECT_EQ(editor.Text(), "a自");
    editor.Press(EditKey::Right, true);
    EXPECT_EQ(editor.Selection(), "自");
    // Typing replaces the selection, and control characters are left out.
    editor.Insert("ü\t\n");
    EXPECT_EQ(editor.Text(), "aü");
    EXPECT_FALSE(editor.Press(EditKey::Delete));
    editor.Press(EditKey::Home);
    EXPECT_FALSE(editor.Press(EditKey::Backspace));
}

TEST(TextEditor, LimitsWhatIsTypedOrPasted) {
    TextEditor editor;
    editor.maxLength = 4;
    editor.allowed = "0123456789";
    // The letters are skipped and the digits kept, which gives 123.
    editor.Insert("1a2é3");
    editor.Press(EditKey::SelectAll);
    EXPECT_FALSE(editor.Insert("x")) << "a refused key keeps the selection";
    EXPECT_TRUE(editor.Press(EditKey::Cut));
    editor.Press(EditKey::Paste);
    // The first paste gives 123 and the second has room for one more digit, so it's cut to 1231.
    editor.Press(EditKey::Paste);
    EXPECT_EQ(editor.Text(), "1231");
    EXPECT_FALSE(editor.Insert("9"));
}

TEST(TextEditor, APasswordIsHiddenAndATapFindsItsCharacters) {
    TextEditor editor;
    editor.password = true;
    editor.SetText("éab");
    EXPECT_EQ(editor.Shown(), "•••");
    // The point lies 1.2 bullets from the left edge of the box, nearest to the gap after the
    // first.
    editor.PointAt({50 + MeasureText("•", {}).x * 1.2f, 10}, {}, {50, 0, 300, 40});
    // The caret counts bytes of the real text, and é takes two of them.
    EXPECT_EQ(editor.Caret(), 2u);
    editor.Press(EditKey::SelectAll);
    // Cutting would put the hidden text on the clipboard.
    EXPECT_FALSE(editor.Press(EditKey::Cut));
}

TEST(TextEditor, KeepsTheCaretOfALongTextInView) {
    TextEditor editor;
    editor.SetText(std::string(80, 'w'));
    Painter painter;
    editor.Paint(painter, {}, {100, 0, 200, 40}, true);
    ASSERT_EQ(painter.Commands().size(), 2u);
    // The text is far wider than the box, so it shifts until the caret, the last thing painted,
    // stands 3 units inside the right edge at 300.
    EXPECT_NEAR(painter.Commands().back().transform.tx, 297, 0.1);
}

}  // namespace
}  // namespace tarvexo
