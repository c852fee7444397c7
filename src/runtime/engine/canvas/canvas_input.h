// A text field in its object's rectangle. A tap gives it the keyboard; Enter, Back or a press elsewhere ends the edit.
#pragma once

#include <string>
#include <string_view>

#include "runtime/engine/canvas/canvas_rect.h"
#include "runtime/engine/draw/text_editor.h"
#include "runtime/engine/input/pointer_event.h"

namespace tarvexo {

class CanvasInput : public CanvasWidget, public EventReceiver {
public:
    static void Describe(FieldList& fields);

    const std::string& Text() const { return editor_.Text(); }
    // Tells onValueChanged when it changes.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

    // Both take everything while the field has the keyboard, and nothing otherwise.
    bool OnKey(const KeyInput& input);
    bool OnText(std::string_view utf8);

    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;

    void Paint(Painter& painter) const override;
    bool Covers(Vec2 point) const override { return Area().Contains(point); }
    std::string VisibleText() const override { return Text().empty() ? prompt : editor_.Shown(); }
    bool TakesTaps() const override { return interactable; }
    void OnFrame() override;
    void OnDisabled() override { focused_ = false; }

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    bool interactable = true;
    std::string prompt;  // shown while it is empty
    int maxLength = 256;
    bool password = false;
    bool multiline = false;
    std::string allowed;  // see TextEditor
    TextStyle style{.size = 30, .color = ThemeColor("ink"), .valign = TextVAlign::Middle};

private:
    TextEditor& Editor();
    Rect TextArea() const;
    void EndEdit();

    TextEditor editor_;
    bool focused_ = false;
};

}  // namespace tarvexo
