// Something drawn over the world that may take input: the toolkit's stage, a screen canvas, the host's dialogs.
// The topmost overlay that a press hits keeps that pointer until it is released; a press that none hits goes to the
// world's event system. Everything here is in design space.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/input/raw_input.h"
#include "runtime/engine/math.h"

namespace tarvexo {

class Painter;

// Higher is on top; equal orders stack in order of creation. Add a small offset to sort within a band.
namespace OverlayOrder {
inline constexpr int kStage = 100000;
inline constexpr int kCanvas = 200000;
inline constexpr int kDebug = 300000;
inline constexpr int kHost = 400000;
}  // namespace OverlayOrder

// What is on screen, in words, for the driver and for tests.
struct Inspection {
    struct Text {
        std::string path;
        std::string text;
        Rect rect;
        // Beneath something that takes touches all over the screen, such as a popup's mask: still seen, but dimmed,
        // and not what the player is busy with.
        bool covered = false;
    };
    // A picture that a widget shows, not a theme shape such as a dialog's box.
    struct Picture {
        std::string path;
        Rect rect;
        bool covered = false;  // as a text's
    };
    struct Target {
        std::string path;
        Rect rect;
        // Where to tap: a point at which the overlay's own hit test reaches this target, else the centre.
        Vec2 point{};
        // False when no tap would arrive. Overlays judge their own content; Overlay::InspectAll judges the rest.
        bool reachable = true;
    };

    std::vector<Text> texts;
    std::vector<Target> targets;
    std::vector<Picture> pictures;
};

// An overlay takes part from its construction to its destruction.
class Overlay {
public:
    explicit Overlay(int order);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    int Order() const { return order_; }
    void SetOrder(int order);

    // A hidden overlay is not drawn or inspected and takes no new input.
    virtual bool IsShown() const { return true; }
    // Once a frame, shown or not: after components, routines and tweens, before the late hooks.
    virtual void Advance() {}
    // Not called in every frame (without a window, hardly ever), so it must change nothing that the game can see.
    virtual void Draw(Painter& painter) = 0;

    virtual bool Hits(Vec2 /*point*/) { return false; }
    // An overlay that goes away by itself may catch a tap that was aimed at it. For this long after it was last
    // shown, a press that it would hit goes nowhere rather than to whatever lay beneath it.
    virtual float LingerSeconds() const { return 0; }
    // A press that hit this overlay, then that pointer's moves and its release or cancellation, wherever they fall.
    virtual void OnPointer(const PointerInput& /*input*/) {}
    // A press that went to another overlay or to the world; a text field gives up the keyboard here.
    virtual void OnPressElsewhere() {}
    // Goes to the topmost overlay that the point hits. Positive notches turn away from the user.
    virtual void OnWheel(Vec2 /*point*/, float /*notches*/) {}
    // Offered from the top down until one returns true. The game does not see a key that was taken.
    virtual bool OnKey(const KeyInput& /*input*/) { return false; }
    virtual bool OnText(std::string_view /*utf8*/) { return false; }

    virtual void Inspect(Inspection& /*inspection*/) {}

    // Bottom first.
    static const std::vector<Overlay*>& All();
    static Overlay* TopmostAt(Vec2 point);
    // Whether an overlay above `owner` (null for the world) has just gone from the point and still takes its presses.
    static bool LingersAt(Vec2 point, const Overlay* owner);
    // The world's tap targets and every shown overlay, bottom first; targets under a higher overlay are unreachable.
    static Inspection InspectAll();

private:
    int order_;
};

}  // namespace tarvexo
