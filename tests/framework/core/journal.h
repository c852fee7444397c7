// Records what happened, in order, as one text that a test can compare at a glance.
#pragma once

#include <string>
#include <utility>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class Journal : public Tracked {
public:
    // For classes that the code under test makes by itself.
    static Journal& Shared() {
        static Journal journal;
        return journal;
    }

    void Note(const std::string& event) { text_ += (text_.empty() ? "" : " ") + event; }
    // A closure for any delegate: `{&journal, journal.Noting("x")}`.
    auto Noting(std::string event) {
        return [this, event = std::move(event)] { Note(event); };
    }
    // What was noted since the last call.
    std::string Take() { return std::exchange(text_, {}); }

    // Operations, for delegates that must equal one another.
    void A() { Note("A"); }
    void B() { Note("B"); }
    void C() { Note("C"); }

private:
    std::string text_;
};

}  // namespace tarvexo
