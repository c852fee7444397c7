// A small controller for one widget that shows one piece of data. Made with Create<T>(widget), it listens until
// Dispose.
#pragma once

#include "framework/core/event/subscriber.h"
#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

template <class T>
class BaseGCtrl : public Tracked, public Subscriber {
public:
    explicit BaseGCtrl(const Handle<Widget>& component) : gComponent(component), ui(component.template As<T>()) {}

    virtual void Init() { AddListener(); }

    virtual void Dispose() {
        RemoveListener();
        StopListening();
    }

    virtual void SetData(const Payload& newData) {
        data = newData;
        OnRefreshUI();
    }

    Handle<Widget> gComponent;
    Handle<T> ui;  // empty when the component is not a T
    Payload data;

protected:
    void OnCreated() override { Init(); }
    virtual void OnRefreshUI() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
};

}  // namespace tarvexo
