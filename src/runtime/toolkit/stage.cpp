/*
 * Routes input to the widget tree under one root panel and advances and paints that tree. A
 * pointer goes through BeginPress(), MovePress() and EndPress(), which share press_; a release
 * that counts goes on to Click(). Keys and text go to the focused field, or else to the wrapped
 * view that was pressed last. Handlers may close screens at any step, so widgets are held by
 * handles and tested again after a handler has run.
 */
#include "runtime/toolkit/stage.h"

#include <algorithm>

#include "runtime/engine/audio/audio_source.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/canvas/subtree_view.h"
#include "runtime/engine/draw/scroller.h"
#include "runtime/engine/draw/text_editor.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/toolkit/widget_inspector.h"
#include "runtime/toolkit/widgets.h"

namespace tarvexo {
namespace {

std::unique_ptr<Stage> theStage;

// Relies on the order of ChainOf(), inside out, so that the first match is the innermost.
template <typename T>
Handle<T> Innermost(const std::vector<Handle<Widget>>& chain) {
    for (const Handle<Widget>& widget : chain) {
        if (const Handle<T> match = widget.As<T>()) return match;
    }
    return {};
}

// The plain keys count with or without control, the letters only with it. A letter without control
// gives nothing here; typed characters come through OnText().
std::optional<EditKey> EditKeyOf(const KeyInput& input) {
    constexpr std::pair<Key, EditKey> kPlain[] = {{Key::Left, EditKey::Left},           {Key::Right, EditKey::Right},
                                                  {Key::Home, EditKey::Home},           {Key::End, EditKey::End},
                                                  {Key::Backspace, EditKey::Backspace}, {Key::Delete, EditKey::Delete}};
    constexpr std::pair<Key, EditKey> kWithControl[] = {
        {Key::A, EditKey::SelectAll}, {Key::C, EditKey::Copy}, {Key::X, EditKey::Cut}, {Key::V, EditKey::Paste}};
    for (const auto& [key, edit] : kPlain) {
        if (key == input.key) return edit;
    }
    for (const auto& [key, edit] : kWithControl) {
        if (key == input.key && input.control) return edit;
    }
    return std::nullopt;
}

}  // namespace

// theStage is still null while the constructor runs, so nothing called from there may use
// Instance(): it would start a second stage.
Stage& Stage::Instance() {
    if (!theStage) {
        Engine::Instance().AtShutdown([] { theStage.reset(); });
        theStage = std::make_unique<Stage>();
    }
    return *theStage;
}

bool Stage::Exists() {
    return theStage != nullptr;
}

Stage::Stage() : Overlay(OverlayOrder::kStage), root_(std::make_unique<Panel>()) {
    root_->SetSize(kDesignRect.Size());
    CanvasButton::SoundHook() = {root_.get(), [this](const std::string& name) { PlaySound(name); }};
    Object();
}

Handle<SceneObject> Stage::Object() {
    // The object and its input component are replaced together, so TakesInput() asks the component
    // of the present object.
    if (!object_ || object_->IsDoomed()) {
        object_ = SceneObject::Make("Stage");
        object_->KeepAcrossScenes();
        input_ = object_->AddComponent<StageInput>();
    }
    return object_;
}

Stage::~Stage() = default;

Handle<Widget> Stage::HitTest(Vec2 point) const {
    return TakesInput() ? root_->HitTest(point) : nullptr;
}

bool Stage::TakesInput() const {
    return input_ && input_->IsEnabled();
}

bool Stage::IsPointerOnUi() const {
    return static_cast<bool>(HitTest(FlipScreenY(Input::PointerPosition())));
}

void Stage::PlaySound(const std::string& name) const {
    // The volume silences named sounds too, not just the button sound.
    if (soundVolume_ <= 0 || name == "none") return;
    const auto clip = name.empty() ? buttonSound_ : Resources::Load<AudioClip>("Audio/" + name);
    if (clip) Audio::PlayOnce(clip, soundVolume_);
}

void Stage::SetFocus(TextInput* input) {
    // The focus changes before the handler runs, so the handler sees the new state and may move
    // the focus again. Focusing the same field twice does not report a loss.
    const Handle<TextInput> previous = std::exchange(focus_, input);
    if (previous && previous != input && !previous->IsDisposed()) RunGuarded(previous->focusLost_);
}

void Stage::CollectAnimated(Widget& widget, std::vector<Handle<Widget>>& found) {
    if (widget.Animates()) found.emplace_back(widget);
    for (const auto& child : widget.children_) CollectAnimated(*child, found);
}

// Hooks and renderers may change the tree, so it is not walked while they run.
void Stage::Advance() {
    // A field that is hidden, off the stage or cut off from input loses the focus here, once per
    // frame, and its focusLost_ handler runs.
    if (focus_ && !(TakesInput() && focus_->IsShown() && focus_->IsOnStage())) SetFocus(nullptr);
    std::vector<Handle<Widget>> animated;
    CollectAnimated(*root_, animated);
    for (const Handle<Widget>& widget : animated) {
        // An earlier widget's Advance() may have destroyed or disposed this one since it was
        // collected.
        if (widget && !widget->IsDisposed()) RunGuarded([&widget] { widget->Advance(); });
    }
}

void Stage::Draw(Painter& painter) {
    root_->Paint(painter);
}

bool Stage::Hits(Vec2 point) {
    return static_cast<bool>(HitTest(point));
}

std::vector<Handle<Widget>> Stage::ChainOf(Widget* widget) {
    std::vector<Handle<Widget>> chain;
    for (; widget; widget = widget->Outer()) chain.emplace_back(widget);
    return chain;
}

SubtreeView* Stage::WrappedViewOf(const Handle<Widget>& widget) {
    const Handle<Graph> graph = widget.As<Graph>();
    return graph && !graph->IsDisposed() ? graph->PlacedView() : nullptr;
}

Vec2 Stage::InBoxOf(const Widget& widget, Vec2 point) {
    return widget.RootToLocal(point) + widget.LocalOrigin();
}

void Stage::OnPointer(const PointerInput& input) {
    if (input.phase == PointerPhase::Down) {
        // While one pointer presses, another pointer's Down is ignored, and so are its moves and
        // release. A second Down of the same pointer gets through, and BeginPress() then cancels
        // the unfinished press.
        if (!press_ || press_->pointer == input.id) BeginPress(input);
    } else if (press_ && press_->pointer == input.id) {
        input.phase == PointerPhase::Move ? MovePress(input) : EndPress(input);
    }
}

void Stage::OnPressElsewhere() {
    SetFocus(nullptr);
    // lastPressed_ is emptied before the call, so a wrapped view hears of a press elsewhere once.
    if (SubtreeView* view = WrappedViewOf(std::exchange(lastPressed_, {}))) view->OnPressElsewhere();
}

void Stage::BeginPress(const PointerInput& input) {
    if (press_) EndPress({PointerPhase::Cancel, input.position, input.id});
    const Handle<Widget> target = HitTest(input.position);
    // Pressing the same widget again keeps its focus. A press on nothing also counts as elsewhere,
    // which is why this comes before the null test.
    if (target != lastPressed_) OnPressElsewhere();
    if (!target) return;
    lastPressed_ = target;

    const auto chain = ChainOf(target.Get());
    Press press{input.id, input.position, target, Innermost<Button>(chain)};
    for (const Handle<Widget>& widget : chain) {
        const Handle<Panel> panel = widget.As<Panel>();
        if (!panel || !panel->CanScroll()) continue;
        // Every scrollable panel around the target is told of the press, since which one will take
        // the drag is known only once the pointer moves.
        panel->scroller_->Press(InBoxOf(*panel, input.position));
        press.scrollers.push_back(panel);
    }
    if (press.button) press.button->OnPressChanged(true);
    press_ = std::move(press);

    if (const Handle<TextInput> field = target.As<TextInput>()) {
        field->PointAt(input.position, false);
        SetFocus(field.Get());
    }
    if (SubtreeView* view = WrappedViewOf(target)) view->OnPointer(input);
}

void Stage::MovePress(const PointerInput& input) {
    Press& press = *press_;
    for (const Handle<Panel>& panel : press.scrollers) {
        // Panels are asked from the inside out until one accepts the drag. From then on that panel
        // alone gets the moves, for the rest of the press.
        if (!panel || !panel->scroller_ || (press.dragged && press.dragged != panel)) continue;
        if (panel->scroller_->Drag(InBoxOf(*panel, input.position))) press.dragged = panel;
    }
    if (press.button) {
        // The button counts as hit when the pointer is on it or on a widget inside it. Sliding off
        // lifts it and sliding back presses it again, but a drag lifts it for good.
        const bool over = std::ranges::count(ChainOf(HitTest(input.position).Get()), press.button) > 0;
        press.button->OnPressChanged(over && !press.dragged);
    }
    if (focus_ && focus_ == press.target && !press.dragged) focus_->PointAt(input.position, true);
    if (SubtreeView* view = WrappedViewOf(press.target)) view->OnPointer(input);
}

void Stage::EndPress(const PointerInput& input) {
    // press_ is emptied first, so handlers that run below find no press in progress.
    const Press press = *std::exchange(press_, std::nullopt);
    if (press.button) press.button->OnPressChanged(false);
    for (const Handle<Panel>& panel : press.scrollers) {
        if (!panel || !panel->scroller_) continue;
        panel->scroller_->Release();
        // Only the dragged panel gets the distance moved; the others are released with zero.
        panel->OnDragReleased(panel == press.dragged ? input.position - press.start : Vec2(0, 0));
    }

    // The release must reach what was pressed, so nothing is clicked through a screen that has opened meanwhile.
    const Handle<Widget>& pressed = press.button ? press.button : press.target;
    // The chain lets press and release differ inside one button: down on its icon and up on its
    // label is a click. Without a button, the release must be on the target or inside it.
    const bool clicks = input.phase == PointerPhase::Up && !press.dragged && press.target &&
                        std::ranges::count(ChainOf(HitTest(input.position).Get()), pressed) > 0;
    if (SubtreeView* view = WrappedViewOf(press.target)) {
        // The wrapped view sees Cancel instead of Up after a scroll or a release elsewhere, so it
        // does not click either.
        view->OnPointer({clicks ? PointerPhase::Up : PointerPhase::Cancel, input.position, input.id});
    }
    // The wrapped view's handler may have destroyed the target, hence the second test.
    if (clicks && press.target) Click(*press.target, input.position);
}

// The innermost button acts first. Then the click travels outwards through the chain until a
// handler stops it. For a press on a text in a list item, the order is the text, the item, the
// list's itemClicked_, then the list itself.
void Stage::Click(Widget& target, Vec2 point) {
    const auto chain = ChainOf(&target);
    ClickEvent event{.target = target, .position = point};
    if (const Handle<Widget> button = Innermost<Button>(chain)) RunGuarded([&button] { button->OnClicked(); });
    for (const Handle<Widget>& widget : chain) {
        if (!widget || widget->IsDisposed()) continue;
        event.sender = widget;
        RunGuarded([&] { widget->clicked_(event); });
        if (event.stopped) return;
        // The widget is tested again because its own handler has just run. Only a direct child of
        // a list is reported as an item.
        const Handle<List> list = widget && !widget->OwnGroup() ? widget->Parent().As<List>() : nullptr;
        if (list && !list->IsDisposed()) RunGuarded([&] { list->itemClicked_(list->IndexOfItem(*widget), *widget); });
    }
}

void Stage::OnWheel(Vec2 point, float notches) {
    const Handle<Widget> target = HitTest(point);
    if (SubtreeView* view = WrappedViewOf(target)) view->OnWheel(point, notches);
    for (const Handle<Widget>& widget : ChainOf(target.Get())) {
        const Handle<Panel> panel = widget.As<Panel>();
        // A panel whose OnWheel() returns false passes the wheel on to the next panel around it.
        if (panel && panel->CanScroll() && panel->OnWheel(notches)) return;
    }
}

bool Stage::OnKey(const KeyInput& input) {
    if (!TakesInput()) return false;
    // A focused field takes every key, even those it has no use for, so they do not reach what
    // lies below.
    if (focus_) return EditFocused(input);
    SubtreeView* view = WrappedViewOf(lastPressed_);
    return view && view->OnKey(input);
}

bool Stage::EditFocused(const KeyInput& input) {
    if (!input.down) return true;
    // A handle of its own, because SetFocus(nullptr) empties focus_ before submitted_ is run.
    const Handle<TextInput> field = focus_;
    if (input.key == Key::Enter && field->editor_->multiline) return OnText("\n");
    if (input.key == Key::Enter || input.key == Key::Back) SetFocus(nullptr);
    // focusLost_ has already run and may have destroyed the field.
    if (input.key == Key::Enter && field) RunGuarded(field->submitted_);
    // Enter and Back are in neither table, so edit is empty for them and the field is not touched
    // after its handlers.
    const auto edit = EditKeyOf(input);
    if (edit && field->editor_->Press(*edit, input.shift)) RunGuarded(field->changed_);
    return true;
}

bool Stage::OnText(std::string_view utf8) {
    if (!TakesInput()) return false;
    if (!focus_) {
        SubtreeView* view = WrappedViewOf(lastPressed_);
        return view && view->OnText(utf8);
    }
    if (focus_->editor_->Insert(utf8)) RunGuarded(focus_->changed_);
    return true;
}

void Stage::Inspect(Inspection& inspection) {
    WidgetInspector(*this, inspection).Visit(*root_);
}

}  // namespace tarvexo
