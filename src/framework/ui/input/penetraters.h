// A penetrater passes the events that reach its object on to the objects beneath it.
#pragma once

#include "framework/ui/input/pointer_listener.h"

namespace tarvexo {

template <class Self>
class PointerPenetrater : public PointerComponent<Self> {
public:
    static Self& Add(ObjectOrComponent target) { return PointerPenetrater::Get(target); }
    static void Remove(ObjectOrComponent target) {
        if (Self* penetrater = target->GetComponent<Self>()) penetrater->Destroy();
    }

    // To the first object beneath only, or to all of them.
    bool isPenetrateOnce = true;
};

// Down, up and click.
class ClickPenetrater final : public PointerPenetrater<ClickPenetrater> {
public:
    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& data) override;
};

// Begin drag, drag and end drag.
class DragPenetrater final : public PointerPenetrater<DragPenetrater> {
public:
    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& data) override;
};

// All six, and scrolling.
class EventPenetrater final : public PointerPenetrater<EventPenetrater> {
public:
    bool Receives(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& data) override;
};

}  // namespace tarvexo
