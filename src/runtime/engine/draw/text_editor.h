// The text, caret and selection of an input field, and how they are drawn. Both widget systems edit through it.
// The text is always valid UTF-8 without control characters (but for line ends when `multiline`).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/engine/draw/painter.h"
#include "runtime/engine/input/raw_input.h"

namespace tarvexo {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, SelectAll, Copy, Cut, Paste };

class TextEditor {
public:
    const std::string& Text() const { return text_; }
    // Puts the caret at the end. The limits below apply only to what the player enters.
    void SetText(std::string_view text);

    // Both say whether the text changed. `extend` (the shift key) grows the selection.
    bool Insert(std::string_view typed);
    bool Press(EditKey key, bool extend = false);
    // The usual bindings: arrows, Home, End, Backspace, Delete, and control with A, C, X or V.
    static std::optional<EditKey> KeyFor(const KeyInput& input);
    // Moves the caret to a point of the `box` that Paint is given.
    void PointAt(Vec2 point, const TextStyle& style, Rect box, bool extend = false);

    size_t Caret() const { return caret_; }  // in bytes
    std::string Selection() const;
    // The text as the player sees it: bullets for a password.
    std::string Shown() const;

    // Keeps the caret blinking.
    void Advance(float seconds) { blink_ += seconds; }
    // Draws the text clipped to `box` and scrolled to keep the caret in view, and when `focused` the caret and the
    // selection. A prompt for an empty field is the caller's to draw.
    void Paint(Painter& painter, const TextStyle& style, Rect box, bool focused) const;

    size_t maxLength = 0;  // in characters; 0 for no limit
    std::string allowed;   // the ASCII characters that may be entered; empty for any character
    bool multiline = false;
    bool password = false;

private:
    TextLayoutRef Layout(TextStyle style, Rect box) const;
    size_t ToShown(size_t offset) const;
    size_t FromShown(size_t offset) const;
    void MoveTo(size_t offset, bool extend);
    bool EraseSelection();

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;  // the selection's other end
    float blink_ = 0;
    mutable Vec2 scroll_{0, 0};  // follows the caret whenever the field is drawn
};

}  // namespace tarvexo
