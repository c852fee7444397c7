// An immediate-mode interface for debugging aids: a panel describes its content afresh every frame, and a button
// returns true in the frame after it was tapped. Items run down the window, or across between BeginRow and EndRow.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class DebugGui {
public:
    static constexpr float kLineHeight = 22.0f;

    virtual ~DebugGui() = default;

    // Returns the rectangle, moved if the title strip was dragged. Everything else goes between these two.
    virtual Rect BeginWindow(const Rect& rect, std::string_view title) = 0;
    virtual void EndWindow() = 0;
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
    // Returns the scroll offset, moved by the wheel or a drag.
    virtual float BeginScroll(float offset, float height) = 0;
    virtual void EndScroll() = 0;

    // Colours the captions that follow.
    virtual void SetColor(const Color& color) = 0;
    virtual void Label(std::string_view text) = 0;
    // A width of 0 fits the caption.
    virtual bool Button(std::string_view caption, float width = 0.0f, float height = kLineHeight) = 0;
    // Returns the new state.
    virtual bool Toggle(bool on, std::string_view caption) = 0;
};

// A component that shows such an interface while it is running.
class DebugPanel : public Component {
public:
    DebugPanel();
    ~DebugPanel() override;

    virtual void OnGui(DebugGui& gui) = 0;

private:
    class Surface;
    std::unique_ptr<Surface> surface_;
};

// One line of text over everything.
class ScreenText : public Component {
public:
    ScreenText();
    ~ScreenText() override;

    std::string text;
    Color color;
    int fontSize = 22;
    // Of the text's top left corner, in screen space (y up).
    Vec2 pixelOffset{};

private:
    class Surface;
    std::unique_ptr<Surface> surface_;
};

// Marks a camera as showing the debugging aids. They are overlays, so it has nothing to do.
class GuiLayer : public Component {};

}  // namespace tarvexo
