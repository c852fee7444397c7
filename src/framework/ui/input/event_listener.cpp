/*
 * Looks up the callback for an event kind in a table and runs it with the event's data. Clearing
 * walks the same table, so an entry there is all that ties a callback to both.
 */
#include "framework/ui/input/event_listener.h"

#include <map>

namespace tarvexo {
namespace {

// The base-data delegates fit in this table because both aliases name the same Event type.
const std::map<EventKind, VoidDataDelegate EventListener::*> kCallbacks = {
    {EventKind::PointerDown, &EventListener::onClickDown},
    {EventKind::PointerUp, &EventListener::onClickUp},
    {EventKind::PointerClick, &EventListener::onClick},
    {EventKind::PotentialDrag, &EventListener::onInitializePotentialDrag},
    {EventKind::BeginDrag, &EventListener::onBeginDrag},
    {EventKind::Drag, &EventListener::onDrag},
    {EventKind::EndDrag, &EventListener::onEndDrag},
    {EventKind::Drop, &EventListener::onDrop},
    {EventKind::PointerEnter, &EventListener::onPointerEnter},
    {EventKind::PointerExit, &EventListener::onPointerExit},
    {EventKind::Scroll, &EventListener::onScroll},
    {EventKind::Submit, &EventListener::onSubmit},
    {EventKind::Select, &EventListener::onSelect},
    {EventKind::Deselect, &EventListener::onDeselect},
    {EventKind::UpdateSelected, &EventListener::onUpdateSelect},
};

}  // namespace

void EventListener::ClearAllEvent() {
    for (const auto& [kind, callback] : kCallbacks) (this->*callback).Clear();
}

void EventListener::Receive(EventKind kind, const PointerEvent& data) {
    // Receives accepts every kind, so a kind without an entry arrives here too and is dropped.
    if (const auto found = kCallbacks.find(kind); found != kCallbacks.end()) (this->*found->second)(data);
}

}  // namespace tarvexo
