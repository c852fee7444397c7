/*
 * Puts a TextEditor behind the label's interface: text, limits, pointer positions and time are
 * passed on to it. Painting and pointing use the same style and text box, so a tap is matched
 * against the text as it is drawn. Focus is not stored here but asked of the stage.
 */
#include "runtime/toolkit/widgets/text_input.h"

#include "runtime/engine/draw/text_editor.h"
#include "runtime/engine/time.h"
#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/stage.h"

namespace tarvexo {
namespace {

constexpr float kPromptOpacity = 0.55f;
constexpr Vec2 kDefaultSize{400, 64};

}  // namespace

TextInput::TextInput() : editor_(std::make_unique<TextEditor>()) {}
// Defined here, where TextEditor is a complete type, as the unique_ptr needs to delete it.
TextInput::~TextInput() = default;

const std::string& TextInput::Text() const {
    return editor_->Text();
}

void TextInput::SetText(std::string text) {
    editor_->SetText(text);
}

std::string TextInput::ShownText() const {
    return editor_->Shown();
}

bool TextInput::HasFocus() const {
    return Stage::Exists() && Stage::Instance().Focus() == this;
}

void TextInput::Focus() {
    Stage::Instance().SetFocus(this);
}

void TextInput::OnChanged(Action handler) {
    if (!changed_.Contains(handler)) changed_.Add(std::move(handler));
}

void TextInput::OnSubmit(Action handler) {
    if (!submitted_.Contains(handler)) submitted_.Add(std::move(handler));
}

void TextInput::OnFocusLost(Action handler) {
    if (!focusLost_.Contains(handler)) focusLost_.Add(std::move(handler));
}

void TextInput::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "prompt") {
        prompt_ = value;
    } else if (name == "maxLength") {
        editor_->maxLength = static_cast<size_t>(ui_values::Number(value));
    } else if (name == "allowed") {
        editor_->allowed = value;
    } else if (name == "password") {
        editor_->password = ui_values::Flag(value);
    } else if (name == "multiline") {
        editor_->multiline = ui_values::Flag(value);
    } else {
        Label::SetAttribute(name, value);
    }
}

Vec2 TextInput::Measure(Vec2 room) {
    // Independent of the text, so typing does not alter the wanted size: a room 300 wide and 500
    // high gives 300 by 64.
    return glm::min(kDefaultSize, room);
}

// Overrides the label's wrapping, shrinking and markup for the editor; the prompt turns the last
// two back on for itself.
TextStyle TextInput::EditStyle() const {
    TextStyle style = DrawnStyle();
    style.wrap = editor_->multiline;
    style.shrink = false;
    style.markup = false;
    if (editor_->multiline) style.valign = TextVAlign::Top;
    return style;
}

void TextInput::PaintContent(Painter& painter) const {
    if (Text().empty() && !prompt_.empty()) {
        TextStyle style = EditStyle();
        style.shrink = true;
        style.markup = true;
        // Closes before the editor paints, so the fade applies to the prompt alone.
        const Painter::Scope scope(painter);
        painter.Fade(kPromptOpacity);
        painter.DrawText(prompt_, style, TextBox());
    }
    editor_->Paint(painter, EditStyle(), TextBox(), HasFocus());
}

void TextInput::PointAt(Vec2 rootPoint, bool extend) {
    // A box scaled to nothing has no inverse, and the point is then ignored.
    if (const auto toBox = BoxToRoot().Inverse())
        editor_->PointAt(toBox->Apply(rootPoint), EditStyle(), TextBox(), extend);
}

void TextInput::Advance() {
    Label::Advance();
    // Takes the unscaled time, unlike the spin in Widget::Advance(), which uses Time::Delta().
    editor_->Advance(Time::UnscaledDelta());
}

}  // namespace tarvexo
