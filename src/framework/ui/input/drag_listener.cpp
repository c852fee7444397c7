/*
 * Routes each drag event through one table from event kind to callback member, which also decides
 * what the listener receives and what it clears.
 */
#include "framework/ui/input/drag_listener.h"

#include <map>

namespace tarvexo {
namespace {

// Pointers to members let all listeners share the table. A callback left out would be neither
// received nor cleared.
const std::map<EventKind, VoidDataDelegate DragListener::*> kCallbacks = {
    {EventKind::PotentialDrag, &DragListener::onInitializePotentialDrag},
    {EventKind::BeginDrag, &DragListener::onBeginDrag},
    {EventKind::Drag, &DragListener::onDrag},
    {EventKind::EndDrag, &DragListener::onEndDrag},
    {EventKind::Drop, &DragListener::onDrop},
    {EventKind::UpdateSelected, &DragListener::onUpdateSelect},
};

}  // namespace

void DragListener::ClearAllEvent() {
    for (const auto& [kind, callback] : kCallbacks) (this->*callback).Clear();
}

bool DragListener::Receives(EventKind kind) const {
    return kCallbacks.contains(kind);
}

void DragListener::Receive(EventKind kind, const PointerEvent& data) {
    if (const auto found = kCallbacks.find(kind); found != kCallbacks.end()) (this->*found->second)(data);
}

}  // namespace tarvexo
