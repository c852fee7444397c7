// A connector hands the events of its own object to a listener elsewhere, so that a second collider can act for it.
#pragma once

#include "framework/ui/input/click_listener.h"
#include "framework/ui/input/drag_listener.h"
#include "framework/ui/input/event_listener.h"

namespace tarvexo {

template <class Self, class Listener>
class PointerConnector : public PointerComponent<Self> {
public:
    void Receive(EventKind kind, const PointerEvent& data) override {
        if (listener) listener->Receive(kind, data);
    }

    Handle<Listener> listener;
};

class ClickConnector final : public PointerConnector<ClickConnector, ClickListener> {
public:
    bool Receives(EventKind kind) const override { return ClickListener::Handles(kind); }
};

class DragConnector final : public PointerConnector<DragConnector, DragListener> {
public:
    bool Receives(EventKind kind) const override {
        return kind == EventKind::BeginDrag || kind == EventKind::Drag || kind == EventKind::EndDrag;
    }
};

class EventConnector final : public PointerConnector<EventConnector, EventListener> {
public:
    bool Receives(EventKind kind) const override { return kind != EventKind::PotentialDrag && kind != EventKind::Drop; }
};

}  // namespace tarvexo
