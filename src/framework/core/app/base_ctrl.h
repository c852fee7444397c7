// The base of the modules that hold logic. A controller made by Create (or ModuleMgr::AddCtrl<T>) is live at once:
// its Init has run, before it has a name. Whatever it Listens to is dropped when it is disposed.
#pragma once

#include <string>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class WSNetDispatcher;

class BaseCtrl : public Tracked, public Subscriber {
public:
    BaseCtrl();
    ~BaseCtrl() override;

    void OnCreated() override { Init(); }

    // Assignment, AddListener, AddServerListener, OnInit. A controller behind a switch overrides it.
    virtual void Init();
    virtual void Dispose();

    std::string ctrlName;

protected:
    virtual void Assignment();
    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void AddListener() {}
    virtual void AddServerListener() {}
    // These two are only for listeners that were not added through Listen.
    virtual void RemoveListener() {}
    virtual void RemoveServerListener() {}

    CtrlDispatcher* ctrlDispatcher = &CtrlDispatcher::Instance();
    ModelDispatcher* modelDispatcher = &ModelDispatcher::Instance();
    WSNetDispatcher* wsNetDispatcher = nullptr;  // set by Assignment
};

}  // namespace tarvexo
