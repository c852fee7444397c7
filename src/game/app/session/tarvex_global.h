// The state that the board, the battle screen and the reward popups share for one run, and the front for the
// player's props, revives and level. It also decides which reward window opens when several want to. What must
// outlive the run is in the player record. It reaches the board through FeatureLinks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/singleton.h"
#include "framework/core/event/subscriber.h"
#include "framework/core/timer/task_sequence.h"
#include "game/app/session/reward_records.h"
#include "game/app/session/reward_sources.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

struct BaseVO;
class ReservedChanges;
struct GradeVO;
struct SkinVO;
class TimerInfo;

class TarvexGlobal final : public Singleton<TarvexGlobal>, private Subscriber {
public:
    // At session start; may run again after a restart.
    void Init();
    void OnNewUser();
    // At the start of each game.
    void OnDefualt();
    void Dispose() override;

    // Props. Adding tells the battle screen; using does not, and does not test the count.
    void AddElectricShockProp(int count);
    void AddSameColorAbsorbProp(int count);
    void AddDecomposePropCount(int count);
    void UseElectricShockProp();
    void UseSameColorAbsorbProp();
    void UseDecomposeProp();
    bool CanUseElectricShockProp() const;
    bool CanUseSameColorAbsorbProp() const;
    bool CanUseDecomposeProp() const;
    bool CanClickProp() const;
    bool CheckCommonBlockCount() const;

    void UseRenewal() { --renewalCount; }
    bool CanRenewal() const { return renewalCount > 0; }

    void ClearSaveBlockData();
    void SwitchSkin(const SkinVO& vo);
    void UpdateOffline(int time);
    void ClearOfflineNewDay();

    // As CommonGlobal's, except that the result is true only for a spend that went through.
    bool RaiseDiamondForAlone(int amount, const BaseVO& vo, const std::string& fileName);
    // Pays for a spin (type 2) at a price that rises with each one.
    bool RaiseDiamond(int type);

    // Adds the finished game's experience, raises the level and, half a second later, presents what that granted.
    void RefreshPlayerLevel();
    void CongratulationLevelUp();
    // Shows the level-up's rewards one by one; each popup ends with GamePlayMsg::CloseTaskSequenceLevel.
    void OpenReward();

    // Unlike CommonGlobal's, these do not ask whether the fly-in screen is switched on.
    void ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, Action callback = {});
    void ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, glm::vec3 target,
                       Handle<Label> textField, Handle<Widget> highestObj, std::string audio, Action callback = {});
    // Congratulation, a fly-in to the battle screen's counter, `callback`, and then the payment.
    // `reserved` as in CommonGlobal's.
    void CongratulationToRewardAniFlow(int amount, const BaseVO& vo, const std::string& fileName, Action callback = {},
                                       std::shared_ptr<ReservedChanges> reserved = {});
    // These two only congratulate; they pay nothing.
    void CongratulationToBankAniFlow(int amount);
    void SpinCongratulationToRewardAniFlow(int type, int count);
    // False when none may be shown or none is loaded yet.
    bool ShowInterstitialAd();

    // The reminders that the server sends while the player is away.
    void PushMessage();
    void ClearPush();

    // Runs by itself once a second.
    void RedDotDown();
    void DailiChanllengeRedDot();

    // Reward windows. A trigger waits for the board to be quiet; of those that are due together only the one with
    // the lowest priority value opens. One raised while no game runs, such as a level-up's at the game-over screen,
    // is due with no move of the next game: the best of those waits until that game leaves the board quiet with no
    // window claimed or open. RewardUIpriority loads the priorities at game start.
    static constexpr float rewardTime = 0.05f;
    void RewardUIpriority();
    bool openReward() const;
    void SlotBlockReward();
    void PPBlockReward(const Payload& args = {});
    void DiaBlockReward(const Payload& args = {});
    void AWSBlockReward(const Payload& args = {});
    void BoxBlockReward();
    void ComboReward();
    void CashBlockReward();
    void LongReward();
    // The tapped gift box opens its window at once.
    void MoveReward();

    bool getSlot() const { return Slot; }
    void SetSlot(bool shown) { Slot = shown; }
    bool GetSlotUI() const { return SlotUI; }
    void SetSlotUI(bool open) { SlotUI = open; }
    bool GetLihe() const { return Lihe; }
    void SetLihe(bool floating) { Lihe = floating; }

    bool Slot = true;           // the battle screen shows its slot display
    bool SlotUI = false;        // the slot machine is open
    bool Lihe = false;          // a gift box floats over the board
    bool BattleUI = false;      // the battle screen is open
    bool OpenRewardUI = false;  // a reward popup is open

    // What the last level-up granted, and whether it has yet to be presented.
    int diamond = 0;
    std::vector<int> getSkins;
    bool isHasReward = false;

    int renewalCount = 2;  // revives left in this game
    int spinRedCount = 3;
    bool isMainUIPigbtn = true;
    // The prize that the prize-tip popup is about to show.
    float NewTipsNumber = 0;
    int NewTipsType = 0;

private:
    struct WindowPriorities {
        int slotBlock = 0;
        int ppBlock = 0;
        int diaBlock = 0;
        int chestBlock = 0;
        int comboReward = 0;
        int cardBlock = 0;
        int awsBlock = 0;
        int longReward = 0;
    };

    void InitDefualtData();
    void GrantLevelReward(const GradeVO& grade);
    void OnUIClose();
    void Trigger(int priority, Action openWindow);
    void Defer(int priority, Action openWindow);
    void AwaitDeferred();
    bool CanOpenDeferred() const;

    std::shared_ptr<TimerInfo> timer;
    TaskSequence task;
    TaskProcedure procedure;
    WindowPriorities priorities_;
    int openRewardInt = 0;      // the priority that holds the claim, or 0
    int deferredPriority_ = 0;  // of the window raised between games, or 0
    Action deferredWindow_;
};

}  // namespace tarvexo
