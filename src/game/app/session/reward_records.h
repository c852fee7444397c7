// The plain records in which screens hand rewards to each other.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class Label;
class Widget;

enum class RewardType { coin = 1, diamond = 2, cash = 3, iphone = 4, aws = 5 };

// Asks for a reward fly-in.
struct RewardTrasitionInfo {
    tarvexo::RewardType RewardType = tarvexo::RewardType::diamond;
    double lastValue = 0;
    double newValue = 0;
    glm::vec3 target{0};             // zero: the default anchor of the kind
    Handle<Label> gText{};           // empty: the default counter of the kind
    Handle<Widget> highestObject{};  // lifted above the animation; empty: the default
    std::string audio{};             // empty: RewardConst::rewardAudio
    Action callback{};               // runs when the fly-in closes
};

// Asks for a congratulation popup. The popup pays nothing and does not close itself: both are up to `callback`.
struct CommonCongratulateData {
    std::string rewardUrl{};  // an item of the common packages
    int rewardNumber = 0;
    std::string rewardContent{};  // "{0}" stands for the number
    Action callback{};            // runs when the player presses the button
};

// Where the top bar shows each balance, in root coordinates; the payload of CtrlMsg::SetRewardConst.
struct RewardDefaultConst {
    glm::vec2 coinPos{0};
    Handle<Label> text_coin{};
    glm::vec2 diamondPos{0};
    Handle<Label> text_diamond{};
    glm::vec2 cashPos{0};
    Handle<Label> text_cash{};
    glm::vec2 iphonePos{0};
    Handle<Label> text_iphone{};
};

// The defaults of the reward fly-in. Anchors and counters are empty until the top bar has opened.
struct RewardConst {
    static constexpr const char* S_Coin = "icon_coins";
    static constexpr const char* S_Diamonds = "icon_diamond";
    static constexpr const char* S_Cash = "img_cash";
    static constexpr const char* S_Iphone = "icon_phone";
    static constexpr const char* S_Aws = "aman";
    static constexpr float textTime = 0.5f;  // seconds that a counter takes to count up

    static inline glm::vec2 S_CoinPos{0};
    static inline glm::vec2 S_DiamondsPos{0};
    static inline glm::vec2 S_CashPos{0};
    static inline glm::vec2 S_IphonePos{0};
    static inline Handle<Label> S_CoinText;
    static inline Handle<Label> S_DiamondsText;
    static inline Handle<Label> S_CashText;
    static inline Handle<Label> S_IphoneText;
    static inline std::string rewardAudio;
};

// A cash-out request for the e-mail window.
struct Reward {
    std::string type{};  // "AWS", "PP" or empty
    float reward = 0;
    int id = 0;            // 100 + the DailyMoney row for the five-day panel's offers, else 0
    bool isFirst = false;  // the first cash-out, offered by the top bar
};

enum class GiftType { Diamind, OneProp, TwoProp, ThreeProp };
enum class GivePorpType { OneProp, TwoProp, ThreeProp };

// A gift of the treasure popup.
struct RewardData {
    std::string name{};
    glm::vec3 pos{0};
    GiftType giftType = GiftType::Diamind;
};

}  // namespace tarvexo
