/*
 * Keeps the living overlays in one process-wide list sorted by order, bottom first. Constructors
 * and destructors maintain it, hit tests walk it from the top, and inspection walks it from the
 * bottom. The world's event system stands beneath them all, represented by a null overlay.
 */
#include "runtime/engine/overlay.h"

#include <algorithm>
#include <ranges>

#include "runtime/engine/input/event_system.h"
#include "runtime/engine/overlay_stack.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

void Stack(Overlay* overlay) {
    auto& overlays = OverlayStack::Get().overlays;
    // The upper bound places a newcomer after its equals, so it lies on top of them. This relies
    // on the list being sorted already.
    overlays.insert(std::ranges::upper_bound(overlays, overlay->Order(), {}, &Overlay::Order), overlay);
}

// Judges the targets from index `first` on, which belong to `owner` (null for the world).
void MarkCovered(Inspection& inspection, std::size_t first, const Overlay* owner) {
    for (Inspection::Target& target : inspection.targets | std::views::drop(first)) {
        // A point of exactly (0, 0) counts as not set and is replaced by the centre.
        if (target.point == Vec2()) target.point = target.rect.Center();
        // The flag is only ever cleared here, so a target that its own overlay judged unreachable
        // stays so.
        if (!kDesignRect.Contains(target.point) || Overlay::TopmostAt(target.point) != owner ||
            Overlay::LingersAt(target.point, owner))
            target.reachable = false;
    }
}

}  // namespace

OverlayStack& OverlayStack::Get() {
    return ProcessWide<OverlayStack>();
}

bool OverlayStack::Contains(const Overlay* overlay) const {
    return std::ranges::find(overlays, overlay) != overlays.end();
}

Overlay::Overlay(int order) : order_(order) {
    // Only the order is read, through a function that is not virtual, so this works before the
    // derived part exists.
    Stack(this);
}

Overlay::~Overlay() {
    OverlayStack& stack = OverlayStack::Get();
    std::erase(stack.overlays, this);
    // Both maps are keyed or filled with raw pointers, so entries for this overlay must go before
    // its memory does.
    std::erase_if(stack.pointerOwners, [this](const auto& entry) { return entry.second == this; });
    stack.lastShown.erase(this);
}

void Overlay::SetOrder(int order) {
    // Stacking again would lift the overlay above others of the same order.
    if (order == order_) return;
    order_ = order;
    std::erase(OverlayStack::Get().overlays, this);
    Stack(this);
}

const std::vector<Overlay*>& Overlay::All() {
    return OverlayStack::Get().overlays;
}

Overlay* Overlay::TopmostAt(Vec2 point) {
    for (Overlay* overlay : All() | std::views::reverse) {
        if (overlay->IsShown() && overlay->Hits(point)) return overlay;
    }
    return nullptr;
}

bool Overlay::LingersAt(Vec2 point, const Overlay* owner) {
    const OverlayStack& stack = OverlayStack::Get();
    const double now = Time::PreciseUnscaledNow();
    for (Overlay* overlay : All() | std::views::reverse) {
        // Only overlays above the owner can intercept its press. A null owner matches none, so for
        // the world the whole list is searched.
        if (overlay == owner) return false;
        const auto seen = stack.lastShown.find(overlay);
        // With a linger of 0.3 and last shown at 10.0, a press at 10.2 is swallowed and one at
        // 10.4 passes.
        if (seen != stack.lastShown.end() && !overlay->IsShown() && now - seen->second <= overlay->LingerSeconds() &&
            overlay->Hits(point))
            return true;
    }
    return false;
}

Inspection Overlay::InspectAll() {
    Inspection inspection;
    EventSystem::Inspect(inspection);
    MarkCovered(inspection, 0, nullptr);
    for (Overlay* overlay : All()) {
        if (!overlay->IsShown()) continue;
        // Marks where this overlay's targets begin, so that those already judged for lower owners
        // are not judged against this one.
        const std::size_t first = inspection.targets.size();
        overlay->Inspect(inspection);
        MarkCovered(inspection, first, overlay);
    }
    return inspection;
}

}  // namespace tarvexo
