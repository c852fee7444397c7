// The toolkit's place on the screen: it owns the root panel, draws it over the world and turns pointer, wheel and
// key input into presses, clicks, scrolling and typing. It is made on first use and ends with the engine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/overlay.h"
#include "runtime/engine/scene/component.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class AudioClip;
class SubtreeView;
class TextInput;

// On the scene object "Stage". While it is disabled the toolkit takes no input, and everything else still does.
class StageInput : public Component {};

class Stage : public Overlay {
public:
    static Stage& Instance();
    static bool Exists();

    Stage();
    ~Stage() override;

    // Always 720x1280.
    Panel& Root() { return *root_; }
    // The scene object "Stage". It is made anew if it was destroyed, as when an application restarts.
    Handle<SceneObject> Object();

    // The widget that a press at this point of the root would reach.
    Handle<Widget> HitTest(Vec2 point) const;
    // Whether the pointer is on a widget that would take its press.
    bool IsPointerOnUi() const;

    // For buttons that name no sound of their own; null for silence.
    void SetButtonSound(std::shared_ptr<AudioClip> clip) { buttonSound_ = std::move(clip); }
    // Of buttons and transitions.
    float SoundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume) { soundVolume_ = volume; }
    // The clip "Audio/" + name; empty text is the button sound and "none" is silence.
    void PlaySound(const std::string& name) const;

    Handle<TextInput> Focus() const { return focus_; }
    void SetFocus(TextInput* input);

    void Advance() override;
    void Draw(Painter& painter) override;
    bool Hits(Vec2 point) override;
    void OnPointer(const PointerInput& input) override;
    void OnPressElsewhere() override;
    void OnWheel(Vec2 point, float notches) override;
    bool OnKey(const KeyInput& input) override;
    bool OnText(std::string_view utf8) override;
    void Inspect(Inspection& inspection) override;

private:
    // One pointer at a time works the toolkit, so two fingers cannot press two buttons at once.
    struct Press {
        int pointer = 0;
        Vec2 start{0, 0};
        Handle<Widget> target;
        Handle<Widget> button;
        std::vector<Handle<Panel>> scrollers;  // those that could take it, innermost first
        Handle<Panel> dragged;
    };

    bool TakesInput() const;
    void BeginPress(const PointerInput& input);
    void MovePress(const PointerInput& input);
    void EndPress(const PointerInput& input);
    void Click(Widget& target, Vec2 point);
    bool EditFocused(const KeyInput& input);
    static void CollectAnimated(Widget& widget, std::vector<Handle<Widget>>& found);
    // The widget and all around it, innermost first.
    static std::vector<Handle<Widget>> ChainOf(Widget* widget);
    static SubtreeView* WrappedViewOf(const Handle<Widget>& widget);
    static Vec2 InBoxOf(const Widget& widget, Vec2 point);

    std::unique_ptr<Panel> root_;
    Handle<SceneObject> object_;
    Handle<StageInput> input_;
    std::optional<Press> press_;
    Handle<Widget> lastPressed_;
    Handle<TextInput> focus_;
    std::shared_ptr<AudioClip> buttonSound_;
    float soundVolume_ = 1;
};

}  // namespace tarvexo
