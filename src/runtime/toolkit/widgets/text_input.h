// A field that the player types in. A tap gives it the keyboard; a tap elsewhere, Enter, or its being hidden takes
// the keyboard away. Its text is never read as markup.
#pragma once

#include <memory>
#include <string>

#include "runtime/toolkit/widgets/label.h"

namespace tarvexo {

class TextEditor;

class TextInput : public Label {
public:
    TextInput();
    ~TextInput() override;

    const std::string& Text() const override;
    void SetText(std::string text) override;
    std::string ShownText() const override;
    // Shown, faintly, while the field is empty.
    const std::string& Prompt() const { return prompt_; }
    void SetPrompt(std::string prompt) { prompt_ = std::move(prompt); }

    bool HasFocus() const;
    void Focus();

    // Only the player's edits count as changes.
    void OnChanged(Action handler);
    void OnSubmit(Action handler);
    void OnFocusLost(Action handler);

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    Vec2 Measure(Vec2 room) override;
    void PaintContent(Painter& painter) const override;
    bool CatchesTouches() const override { return true; }
    bool Animates() const override { return Widget::Animates() || HasFocus(); }
    void Advance() override;

private:
    friend class Stage;

    TextStyle EditStyle() const;
    void PointAt(Vec2 rootPoint, bool extend);

    std::unique_ptr<TextEditor> editor_;
    std::string prompt_;
    Event<> changed_;
    Event<> submitted_;
    Event<> focusLost_;
};

}  // namespace tarvexo
