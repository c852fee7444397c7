/*
 * Queues raw input of every kind and, once a frame in Route, hands it on in the order it came. A
 * press picks an owner, an overlay or the world, and the later events of that pointer follow it
 * wherever they land. Keys and text are offered down the overlays until one takes them, and key
 * presses left over feed the polled state. The went-down and went-up flags are cleared as Route
 * starts.
 */
#include "runtime/engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <ranges>
#include <utility>
#include <variant>

#include "runtime/engine/input/event_system.h"
#include "runtime/engine/log.h"
#include "runtime/engine/overlay_stack.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Z) + 1>;

struct WheelInput {
    Vec2 point;
    float notches;
};

struct InputState {
    std::vector<std::variant<PointerInput, KeyInput, WheelInput, std::string>> queue;
    std::vector<Input::Touch> touches;
    Vec2 pointerPosition{};
    KeySet keysDown;
    KeySet keysWentDown;
    KeySet keysWentUp;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
};

InputState& State() {
    return ProcessWide<InputState>();
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// Asks the last overlay first and stops at the first that takes the offer. A handler may remove
// other overlays, so each is looked up in the stack before it is dereferenced.
template <class Offer>
bool OfferFromTop(Offer offer) {
    const std::vector<Overlay*> overlays = Overlay::All();
    return std::ranges::any_of(overlays | std::views::reverse, [&](Overlay* overlay) {
        return OverlayStack::Get().Contains(overlay) && overlay->IsShown() && offer(*overlay);
    });
}

// A pointer without an entry had no accepted press, so its events end here, hover moves included.
// An entry holding null means that the world owns the pointer.
void SendToOwner(const PointerInput& input) {
    auto& owners = OverlayStack::Get().pointerOwners;
    const auto entry = owners.find(input.id);
    if (entry == owners.end()) return;
    Overlay* owner = entry->second;
    // Erased before the call, so a handler that comes back here for this pointer finds no owner
    // and the release is not sent twice.
    if (input.phase == PointerPhase::Up || input.phase == PointerPhase::Cancel) owners.erase(entry);
    RunGuarded([&] { owner ? owner->OnPointer(input) : EventSystem::OnPointer(input); });
}

void NoteShownOverlays() {
    OverlayStack& stack = OverlayStack::Get();
    const double now = Time::PreciseUnscaledNow();
    for (const Overlay* overlay : stack.overlays) {
        if (overlay->LingerSeconds() > 0 && overlay->IsShown()) stack.lastShown[overlay] = now;
    }
}

void Deliver(const PointerInput& input) {
    InputState& state = State();
    const auto touch = std::ranges::find(state.touches, input.id, &Input::Touch::id);
    const bool isDown = touch != state.touches.end();
    if (input.phase == PointerPhase::Down && isDown) {
        // The release of the earlier press never arrived.
        Deliver(PointerInput{PointerPhase::Cancel, input.position, input.id});
        Deliver(input);
        return;
    }

    state.pointerPosition = FlipScreenY(input.position);
    if (input.phase == PointerPhase::Down) {
        // The letterbox is no part of the game, nor is a tap meant for an overlay that has just gone.
        if (!kDesignRect.Contains(input.position)) return;
        Overlay* owner = Overlay::TopmostAt(input.position);
        // A refused press records neither touch nor owner, so its release later sets no flag and
        // reaches nobody.
        if (Overlay::LingersAt(input.position, owner)) return;
        state.touches.push_back({input.id, state.pointerPosition, Time::PreciseUnscaledNow()});
        state.pointerWentDown = true;
        OverlayStack::Get().pointerOwners[input.id] = owner;
        OverlayStack::Get().ForEach([owner](Overlay& overlay) {
            if (&overlay != owner) overlay.OnPressElsewhere();
        });
    } else if (isDown && input.phase == PointerPhase::Move) {
        touch->position = state.pointerPosition;
    } else if (isDown) {
        state.touches.erase(touch);
        state.pointerWentUp = true;
    }
    SendToOwner(input);
}

void Deliver(const KeyInput& input) {
    InputState& state = State();
    const std::size_t bit = Bit(input.key);
    // Overlays are offered releases too, but cannot keep one from clearing the key. If an overlay
    // took the press of Enter, keysDown stays unset, and the release then sets no keysWentUp
    // either.
    const bool taken = OfferFromTop([&](Overlay& overlay) { return overlay.OnKey(input); });
    if (!input.down) {
        if (state.keysDown[bit]) state.keysWentUp.set(bit);
        state.keysDown.reset(bit);
    } else if (!taken && !input.repeat) {
        state.keysDown.set(bit);
        state.keysWentDown.set(bit);
    }
}

void Deliver(const WheelInput& input) {
    if (Overlay* overlay = Overlay::TopmostAt(input.point)) {
        overlay->OnWheel(input.point, input.notches);
    } else {
        EventSystem::OnWheel(input.point, input.notches);
    }
}

void Deliver(const std::string& text) {
    OfferFromTop([&](Overlay& overlay) { return overlay.OnText(text); });
}

}  // namespace

void Input::Inject(const PointerInput& input) {
    auto& queue = State().queue;
    // A mouse may report a thousand moves a second; one a frame is enough.
    auto* last = queue.empty() ? nullptr : std::get_if<PointerInput>(&queue.back());
    // Only neighbours merge, so the order against other input holds: Down, Move, Move, Up of one
    // pointer leaves Down, the second Move and Up.
    if (last && last->phase == PointerPhase::Move && input.phase == PointerPhase::Move && last->id == input.id) {
        *last = input;
    } else {
        queue.emplace_back(input);
    }
}

void Input::Inject(const KeyInput& input) {
    State().queue.emplace_back(input);
}
void Input::InjectWheel(Vec2 designPoint, float notches) {
    State().queue.emplace_back(WheelInput{designPoint, notches});
}
void Input::InjectText(std::string utf8) {
    State().queue.emplace_back(std::move(utf8));
}

// A key pressed and released between two Routes, and taken by no overlay, reads true here and in
// KeyWentUp but false in KeyIsDown.
bool Input::KeyWentDown(Key key) {
    return State().keysWentDown[Bit(key)];
}
bool Input::KeyWentUp(Key key) {
    return State().keysWentUp[Bit(key)];
}
bool Input::KeyIsDown(Key key) {
    return State().keysDown[Bit(key)];
}
bool Input::PointerWentDown() {
    return State().pointerWentDown;
}
bool Input::PointerWentUp() {
    return State().pointerWentUp;
}
bool Input::PointerIsDown() {
    return !State().touches.empty();
}
Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}
std::vector<Input::Touch> Input::Touches() {
    return State().touches;
}

void Input::Route() {
    InputState& state = State();
    state.keysWentDown.reset();
    state.keysWentUp.reset();
    state.pointerWentDown = false;
    state.pointerWentUp = false;
    NoteShownOverlays();
    if (!state.queue.empty()) {
        // The queue is emptied first, so input injected by a handler waits for the next Route
        // instead of growing the list under the loop.
        for (const auto& input : std::exchange(state.queue, {})) {
            RunGuarded([&] { std::visit([](const auto& each) { Deliver(each); }, input); });
        }
    }
    EventSystem::UpdateSelection();
}

void Input::CancelPointers() {
    // Touches returns a copy, which the loop needs because each Cancel erases its touch. The
    // positions are flipped back since PointerInput is in design space.
    for (const Touch& touch : Touches())
        Deliver(PointerInput{PointerPhase::Cancel, FlipScreenY(touch.position), touch.id});
}

// Owners hear nothing of the pointers dropped here; CancelPointers is the call that tells them.
void Input::Reset() {
    State() = {};
    OverlayStack::Get().pointerOwners.clear();
    OverlayStack::Get().lastShown.clear();
    EventSystem::Reset();
}

}  // namespace tarvexo
