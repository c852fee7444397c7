// A view that is not a screen, with an asset loader of its own. Made with Create, it is listening at once.
#pragma once

#include <memory>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"

namespace tarvexo {

class DynamicAssetLoader;

class BaseView : public Tracked, public Subscriber {
public:
    BaseView();
    ~BaseView() override;

    virtual void Init();
    // Releases what the loader holds.
    virtual void Dispose();

protected:
    void OnCreated() override;
    virtual void AddListener() {}
    virtual void RemoveListener() {}

    ModelDispatcher* modelDispatcher = nullptr;
    std::unique_ptr<DynamicAssetLoader> loader;
};

}  // namespace tarvexo
