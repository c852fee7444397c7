/*
 * Joins pointer, key and text events to a TextEditor, which holds the text and does the editing. A
 * press or Select sets `focused_`, and keys and text are refused without it. Edits that change the
 * text are told to onValueChanged, and EndEdit closes the edit and tells onEndEdit.
 */
#include "runtime/engine/canvas/canvas_input.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/time.h"
#include "runtime/engine/visual/visual_fields.h"

namespace tarvexo {
namespace {

constexpr Vec2 kPadding{22, 10};
constexpr float kPromptAlpha = 0.45f;

}  // namespace

void CanvasInput::Describe(FieldList& fields) {
    CanvasWidget::Describe(fields);
    AddTextStyleFields(fields, &CanvasInput::style);
    fields.Add("multiline", &CanvasInput::multiline)
        .Add("text", &CanvasInput::Text, &CanvasInput::SetText)
        .Add("prompt", &CanvasInput::prompt)
        .Add("maxLength", &CanvasInput::maxLength)
        .Add("password", &CanvasInput::password)
        .Add("allowed", &CanvasInput::allowed)
        .Add("interactable", &CanvasInput::interactable)
        .Add("onValueChanged", &CanvasInput::onValueChanged)
        .Add("onEndEdit", &CanvasInput::onEndEdit);
}

// Public settings may change at any moment, so they are copied in before the editor is used for a
// change. A negative maxLength becomes 0 here, since the cast to size_t would make it huge.
TextEditor& CanvasInput::Editor() {
    editor_.maxLength = static_cast<size_t>(std::max(maxLength, 0));
    editor_.allowed = allowed;
    editor_.multiline = multiline;
    editor_.password = password;
    return editor_;
}

void CanvasInput::SetText(std::string text) {
    if (text == Text()) return;
    Editor().SetText(text);
    onValueChanged(Text());
}

// Editing keys come first, then Enter as a line break in a multiline field, where Back still ends
// the edit. Other keys are taken too, so that they do nothing elsewhere.
bool CanvasInput::OnKey(const KeyInput& input) {
    if (!focused_) return false;
    if (const std::optional<EditKey> key = TextEditor::KeyFor(input)) {
        if (Editor().Press(*key, input.shift)) onValueChanged(Text());
    } else if (input.down && input.key == Key::Enter && multiline) {
        OnText("\n");
    } else if (input.down && (input.key == Key::Enter || input.key == Key::Back)) {
        EndEdit();
    }
    return true;
}

bool CanvasInput::OnText(std::string_view utf8) {
    if (!focused_) return false;
    if (Editor().Insert(utf8)) onValueChanged(Text());
    return true;
}

// Deselect is received even when the field is not interactable, so that an open edit can still
// end.
bool CanvasInput::Receives(EventKind kind) const {
    if (kind == EventKind::Deselect) return true;
    return interactable && (kind == EventKind::PointerDown || kind == EventKind::Drag || kind == EventKind::Select);
}

void CanvasInput::Receive(EventKind kind, const PointerEvent& event) {
    if (kind == EventKind::Deselect) return EndEdit();
    // Enter ends the edit but leaves the object selected in SubtreeView, which then sends no
    // second Select. A new press must therefore restore the focus itself.
    focused_ = true;
    if (kind == EventKind::Select) return;
    Editor().PointAt(ToArea(event.currentRaycast.worldPosition), style, TextArea(), kind == EventKind::Drag);
}

// The flag is cleared before the listeners run, so an edit ends once even if a listener leads back
// here.
void CanvasInput::EndEdit() {
    if (std::exchange(focused_, false)) onEndEdit(Text());
}

void CanvasInput::OnFrame() {
    Editor().Advance(Time::UnscaledDelta());
    if (!interactable) EndEdit();
}

Rect CanvasInput::TextArea() const {
    const Rect area = Area();
    // The padding counts on both sides: a field of 300 by 60 leaves 256 by 40 for text.
    return Rect::Around(area.Center(), area.Size() - 2.0f * kPadding);
}

void CanvasInput::Paint(Painter& painter) const {
    if (Text().empty()) {
        TextStyle faint = style;
        faint.color.a *= kPromptAlpha;
        faint.shrink = true;
        faint.wrap = multiline;
        painter.DrawText(prompt, faint, TextArea());
    }
    editor_.Paint(painter, style, TextArea(), focused_);
}

TARVEXO_COMPONENT(CanvasInput);

}  // namespace tarvexo
