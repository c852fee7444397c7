// Texts and run-time switches that many screens share.
#pragma once

namespace tarvexo {

class CommonConst {
public:
    static constexpr const char* defaultHead = "icon_defaultHead";
    static constexpr const char* defaultCountry = "nation_default";
    static constexpr const char* defaultCountry_prefix = "nation_";
    static constexpr const char* congratulation_prefix = "congreatulation_";
    static constexpr const char* default_X = "×";
    static constexpr const char* default_add = "+";
    static constexpr const char* Sprite_prefix = "Sprite/";

    static inline bool RewardUIIsNeedMask = true;
    static inline bool RaffleRedPiont = false;  // set on a new server day

    // Each setter announces its "free again" value on every write, changed or not.
    static bool OpenBroadcastFunc() { return openBroadcastFunc; }
    static void SetOpenBroadcastFunc(bool open);  // true sends EnableBroadcast
    static bool UpdataStatus() { return updataStatus; }
    static void SetUpdataStatus(bool showing);  // false sends EnableReconect
    static bool RewardAniStatus() { return rewardAniStatus; }
    static void SetRewardAniStatus(bool running);  // false sends EnableBasicInfo

private:
    static inline bool openBroadcastFunc = true;
    static inline bool updataStatus = false;
    static inline bool rewardAniStatus = false;
};

}  // namespace tarvexo
