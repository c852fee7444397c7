#include "framework/core/event/subscriber.h"

namespace tarvexo {

Subscriber::Subscriber() = default;

Subscriber::~Subscriber() {
    StopListening();
}

void Subscriber::StopListening() {
    // The list is emptied before the first undo runs, so a second call, such as the destructor's,
    // finds nothing to remove twice. Undoing follows the order of listening.
    for (const Subscription& subscription : std::exchange(subscriptions_, {})) {
        if (subscription.source) {
            subscription.undo();
        }
    }
}

void Subscriber::Remember(Tracked& source, std::function<void()> undo) {
    subscriptions_.push_back({Handle<Tracked>(&source), std::move(undo)});
}

}  // namespace tarvexo
