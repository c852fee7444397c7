// One face-down card of the flop game. The first card of a game is free, each further one takes a video, and the
// fourth also opens the gift-card popup.
#pragma once

#include <memory>

#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Card;
class FieldList;
class ReservedChanges;

class CardCtrl final : public Component {
public:
    static void Describe(FieldList& fields);

    // Both do nothing while a card is being opened.
    void OnClick();
    void Exit();

private:
    Card& Game() const;
    void OnVideoEnd(bool watched);
    void TurnAway();
    void Reveal();
    void Settle();
    void IsEnd();

    // The prize of the card being opened, kept from the moment its face shows until it is paid.
    std::shared_ptr<ReservedChanges> reserved;
};

}  // namespace tarvexo
