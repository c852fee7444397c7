/*
 * Edits a text with a caret and a selection, and paints it. caret_ and anchor_ are byte offsets
 * into text_ that rest on character boundaries, and the selection is whatever lies between them.
 * New text passes through Filtered, and caret moves end in MoveTo. Layout works on the shown text,
 * which is bullets for a password, so offsets cross through ToShown and FromShown. Paint also
 * updates the scroll position, which PointAt then uses.
 */
#include "runtime/engine/draw/text_editor.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/device.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr std::string_view kBullet = "•";
constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 3;

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In "é", stored as C3 A9, only C3 counts as
    // a start.
    return (byte & 0xC0) != 0x80;
}

size_t CountCharacters(std::string_view text) {
    // A character here is one code point, so maxLength counts code points and not bytes.
    return static_cast<size_t>(std::ranges::count_if(text, StartsCharacter));
}

size_t StepBack(std::string_view text, size_t at) {
    while (at > 0 && !StartsCharacter(text[--at])) continue;
    return at;
}

size_t StepOn(std::string_view text, size_t at) {
    if (at < text.size()) NextCodePoint(text, at);
    return at;
}

// Valid UTF-8 without control characters, of at most `room` characters.
std::string Filtered(std::string_view text, bool multiline, std::string_view allowed, size_t room) {
    std::string kept;
    for (size_t at = 0; at < text.size() && room > 0;) {
        // Moves `at` past the character it reads, which is why the loop has no step of its own.
        const char32_t code = NextCodePoint(text, at);
        // Pasted line ends of "\r\n" become "\n" in a multiline text and vanish in a single line.
        if ((code < U' ' || code == 0x7F) && !(multiline && code == U'\n')) continue;
        // The range test comes before the cast to char, which would cut a larger code down to some
        // other character. A non-empty list therefore admits ASCII only.
        if (!allowed.empty() && (code > 0x7F || allowed.find(static_cast<char>(code)) == allowed.npos)) continue;
        AppendUtf8(kept, code);
        --room;
    }
    return kept;
}

}  // namespace

void TextEditor::SetText(std::string_view text) {
    // The byte count is never below the character count, so nothing is cut off here. Neither
    // maxLength nor allowed applies to text set this way.
    text_ = Filtered(text, multiline, "", text.size());
    MoveTo(text_.size(), false);
}

bool TextEditor::Insert(std::string_view typed) {
    const size_t staying = CountCharacters(text_) - CountCharacters(Selection());
    // Selected characters make room, since they will be replaced: with a maxLength of 10, 9
    // characters and 2 of them selected, 3 fit. The min stops the unsigned subtraction from
    // wrapping when SetText has stored a longer text.
    const size_t room = maxLength == 0 ? typed.size() : maxLength - std::min(staying, maxLength);
    const std::string accepted = Filtered(typed, multiline, allowed, room);
    // Returning before the erase keeps the selection when nothing typed is acceptable.
    if (accepted.empty()) return false;
    EraseSelection();
    text_.insert(caret_, accepted);
    MoveTo(caret_ + accepted.size(), false);
    return true;
}

// Gives true only when the text has changed, so plain caret moves and Copy give false.
bool TextEditor::Press(EditKey key, bool extend) {
    // Left or Right without extending drops a selection by going to its near end, instead of
    // stepping one character.
    const bool collapses = caret_ != anchor_ && !extend;
    switch (key) {
        case EditKey::Left:
            MoveTo(collapses ? std::min(caret_, anchor_) : StepBack(text_, caret_), extend);
            return false;
        case EditKey::Right:
            MoveTo(collapses ? std::max(caret_, anchor_) : StepOn(text_, caret_), extend);
            return false;
        case EditKey::Home:
        case EditKey::End:
            MoveTo(key == EditKey::Home ? 0 : text_.size(), extend);
            return false;
        case EditKey::Backspace:
        case EditKey::Delete:
            // With nothing selected, the neighbouring character is selected first and then erased.
            // At either end of the text the selection stays empty and the result is false.
            if (caret_ == anchor_)
                MoveTo(key == EditKey::Delete ? StepOn(text_, caret_) : StepBack(text_, caret_), true);
            return EraseSelection();
        case EditKey::SelectAll:
            anchor_ = 0;
            MoveTo(text_.size(), true);
            return false;
        case EditKey::Copy:
        case EditKey::Cut:
            // A password is never put on the clipboard, and Cut then erases nothing either.
            if (caret_ == anchor_ || password) return false;
            Device::SetClipboard(Selection());
            return key == EditKey::Cut && EraseSelection();
        case EditKey::Paste:
            return Insert(Device::Clipboard());
    }
    return false;
}

std::optional<EditKey> TextEditor::KeyFor(const KeyInput& input) {
    struct Binding {
        Key key;
        bool needsControl;
        EditKey edit;
    };
    constexpr Binding kBindings[] = {
        {Key::Left, false, EditKey::Left},
        {Key::Right, false, EditKey::Right},
        {Key::Home, false, EditKey::Home},
        {Key::End, false, EditKey::End},
        {Key::Backspace, false, EditKey::Backspace},
        {Key::Delete, false, EditKey::Delete},
        {Key::A, true, EditKey::SelectAll},
        {Key::C, true, EditKey::Copy},
        {Key::X, true, EditKey::Cut},
        {Key::V, true, EditKey::Paste},
    };
    for (const Binding& binding : kBindings) {
        // Control is required where the binding says so but not forbidden elsewhere: Control with
        // Left still moves the caret, while a plain A gives nullopt.
        if (input.down && input.key == binding.key && (input.control || !binding.needsControl)) return binding.edit;
    }
    return std::nullopt;
}

void TextEditor::PointAt(Vec2 point, const TextStyle& style, Rect box, bool extend) {
    // The style and box must be those given to Paint, so that the point meets the same layout,
    // shifted by the same scroll.
    MoveTo(FromShown(Layout(style, box)->OffsetAt(point - Vec2(box.x, box.y) + scroll_)), extend);
}

std::string TextEditor::Selection() const {
    const auto [from, to] = std::minmax(caret_, anchor_);
    return text_.substr(from, to - from);
}

std::string TextEditor::Shown() const {
    if (!password) return text_;
    std::string bullets;
    for (size_t left = CountCharacters(text_); left > 0; --left) bullets += kBullet;
    return bullets;
}

void TextEditor::Paint(Painter& painter, const TextStyle& style, Rect box, bool focused) const {
    const TextLayoutRef layout = Layout(style, box);
    // Without focus the view follows offset 0, so a long text shows its beginning again.
    const Rect caret = layout->CaretAt(focused ? ToShown(caret_) : 0);
    const Rect bounds = layout->Bounds();
    // Scrolls just far enough to show the span. With a view of 100, a scroll of 0 and a caret from
    // 150 to 153, the result is 53; content that fits gets 0.
    const auto follow = [](float scroll, float from, float to, float start, float length, float view) {
        if (length <= view) return 0.0f;
        return std::clamp(std::min(std::max(scroll, to - view), from), start, start + length - view);
    };
    // The caret's width is added to the content, so a caret after the last character can still be
    // scrolled into view.
    scroll_.x = follow(scroll_.x, caret.x, caret.x + kCaretWidth, bounds.x, bounds.width + kCaretWidth, box.width);
    scroll_.y = multiline ? follow(scroll_.y, caret.y, caret.y + caret.height, bounds.y, bounds.height, box.height) : 0;

    const Painter::Scope scope(painter);
    painter.Clip(box);
    painter.Translate(Vec2(box.x, box.y) - scroll_);
    if (focused) {
        for (const Rect& rect :
             layout->RangeRects(ToShown(std::min(caret_, anchor_)), ToShown(std::max(caret_, anchor_)))) {
            painter.FillRect(rect, ThemeColor("sky/0.4"));
        }
    }
    painter.DrawText(layout, {0, 0});
    // The caret shows during the first half of each period. MoveTo sets blink_ to zero, so it is
    // visible right after a move.
    if (focused && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2) {
        painter.FillRect({caret.x, caret.y, kCaretWidth, caret.height}, style.color);
    }
}

TextLayoutRef TextEditor::Layout(TextStyle style, Rect box) const {
    style.markup = style.shrink = false;
    style.wrap = multiline;
    return TextLayout::Of(Shown(), style, {box.width, box.height});
}

size_t TextEditor::ToShown(size_t offset) const {
    // For a password holding "aé", byte offset 3 means 2 characters, hence 6 bytes of bullets.
    return password ? CountCharacters(std::string_view(text_).substr(0, offset)) * kBullet.size() : offset;
}

size_t TextEditor::FromShown(size_t offset) const {
    if (!password) return offset;
    size_t at = 0;
    // Characters differ in byte length, so the way back has to walk the real text: shown offset 6
    // is 2 steps, ending at byte 3.
    for (size_t left = offset / kBullet.size(); left > 0; --left) at = StepOn(text_, at);
    return at;
}

// The offset must lie on a character boundary within the text. Extending leaves the anchor where
// it is, which grows or shrinks the selection.
void TextEditor::MoveTo(size_t offset, bool extend) {
    caret_ = offset;
    if (!extend) anchor_ = offset;
    blink_ = 0;
}

bool TextEditor::EraseSelection() {
    // Both values are taken before MoveTo overwrites the caret and anchor they come from.
    const size_t from = std::min(caret_, anchor_);
    const size_t count = std::max(caret_, anchor_) - from;
    text_.erase(from, count);
    MoveTo(from, false);
    return count > 0;
}

}  // namespace tarvexo
