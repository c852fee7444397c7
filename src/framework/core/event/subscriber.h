// A base for anything that listens to dispatchers. It remembers each Listen, so one StopListening undoes them all
// and nobody keeps a mirror-image list of removals:
//
//     void AddListener() override { Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &RankCtrl::Refresh}); }
//
// A dispatcher here is any Tracked class with the types Id and Listener and the matching add and remove operations,
// given by reference or by pointer.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class Subscriber {
public:
    Subscriber();
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber();

    template <class D>
    void Listen(D& dispatcher, const typename D::Id& id, typename D::Listener listener) {
        dispatcher.AddListener(id, listener);
        Remember(dispatcher, [&dispatcher, id, listener] { dispatcher.RemoveListener(id, listener); });
    }

    template <class D>
    void ListenPriority(D& dispatcher, const typename D::Id& id, typename D::Listener listener) {
        dispatcher.AddPriorityListener(id, listener);
        Remember(dispatcher, [&dispatcher, id, listener] { dispatcher.RemovePriorityListener(id, listener); });
    }

    template <class D>
    void Listen(D* dispatcher, const typename D::Id& id, typename D::Listener listener) {
        Listen(*dispatcher, id, std::move(listener));
    }

    template <class D>
    void ListenPriority(D* dispatcher, const typename D::Id& id, typename D::Listener listener) {
        ListenPriority(*dispatcher, id, std::move(listener));
    }

    void StopListening();

protected:
    // Has StopListening run `undo`, unless `source` is gone by then.
    void Remember(Tracked& source, std::function<void()> undo);

private:
    struct Subscription {
        Handle<Tracked> source;
        std::function<void()> undo;
    };

    std::vector<Subscription> subscriptions_;
};

}  // namespace tarvexo
