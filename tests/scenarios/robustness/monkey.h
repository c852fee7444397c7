// Does at random whatever a player, a phone and a network can do to the game. The same seed does the same things.
#pragma once

#include <map>
#include <random>

#include "scenarios/robustness/recorded_player.h"
#include "support/board_bot.h"

namespace tarvexo {

class Monkey {
public:
    Monkey(RecordedPlayer& player, int seed) : player_(player), bot_(player), random_(seed) {}

    // One action. Throws if the game has crashed or logged an error.
    void Act();
    // Gives back the network and the focus, and throws unless taps then lead to a playable board.
    void ExpectWayToBoard();

private:
    void TapTarget();
    void TapAnywhere();
    void DragAnywhere();
    void MoveBlock();
    void QuitGame();
    void FillInFields();
    void WaitBriefly();
    void WaitLong();
    void PressBack();
    void ToggleFocus();
    void ToggleNetwork();
    void ChangeVideos();
    void SkipTime();
    void Restart();

    void Look();
    void ExpectNoRefusal();
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }
    bool OneIn(size_t count) { return Below(count) == 0; }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

    RecordedPlayer& player_;
    BoardBot bot_;
    std::mt19937 random_;
    Json state_;
    std::map<std::string, int> taps_;
    // Whether the last request was a platform sign-in's, and for each redeem's answer whether the request that it
    // answers followed one.
    bool hasSignedIn_ = false;
    std::map<std::string, bool> redeemSignedIn_;
    bool isOnline_ = true;
    bool isFocused_ = true;
    // Some games are played well, for the rewards, and some badly, to see them end.
    BoardBot::Skill skill_ = BoardBot::Skill::Good;
};

}  // namespace tarvexo
