// Storage for a service's state that is made on first use and never destroyed, so that other statics may still reach
// the service while the process exits. The engine's shutdown empties it.
#pragma once

namespace tarvexo {

template <class State>
State& ProcessWide() {
    static union Holder {
        Holder() : state() {}
        ~Holder() {}
        State state;
    } holder;
    return holder.state;
}

}  // namespace tarvexo
