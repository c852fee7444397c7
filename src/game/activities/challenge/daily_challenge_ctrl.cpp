/*
 * Runs a challenge from the stored calendar to its payout. Play copies the selected day into the
 * model and arms it; progress messages then compare the game's counter with the target until the
 * first success disarms it. The win is stored together with a reserved prize, and a task sequence
 * shows the badge and the diamonds, each step waiting in `procedure` until the player is done.
 * Cups are counted during the badge step and exchanged for the crown when there are enough.
 */
#include "game/activities/challenge/daily_challenge_ctrl.h"

#include <memory>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/red_dot.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/bonus_video.h"
#include "game/activities/challenge/daily_challenge_ui.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/screens/reward/congratulation.h"

namespace tarvexo {
namespace {

constexpr float kPopupRetrySeconds = 0.25f;

DailyChallengeModel& Model() {
    return ModuleMgr::Model<DailyChallengeModel>();
}

PreferencesMgr& Prefs() {
    return PreferencesMgr::Instance();
}

// The counter that a game of that kind has to raise; nothing for an ordinary game.
std::optional<int> Progress(GameType kind, const BattleData& game) {
    // The kinds that forbid props share a counter with their ordinary versions, so the ban itself
    // is not checked here.
    switch (kind) {
        case GameType::DailyEliminate:
        case GameType::DailyEliminateNotUseProp:
            return game.curRemoveRow;
        case GameType::DailyGameScore:
        case GameType::DailyGameScoreNotUseProp:
            return game.CurScore();
        case GameType::DailyPassLevel:
            return game.CurLevel();
        default:
            return std::nullopt;
    }
}

const BaseVO& Difficulty(const DayItemData& day) {
    return DailyChallengeCoefficientVOModel::Instance().RequireVO(day.chanllege->coefficient);
}

// Has to make the same choice as DayItemData::GetReward, because the amount and the column name
// are passed on side by side.
const char* PrizeColumn(const DayItemData& day) {
    return day.IsTodayReward() ? "reward" : "agoReward";
}

void Store(const DayItemData& day) {
    // Replaces the whole entry under the day's own date, even when the challenge was drawn from
    // another seed. A day without a challenge throws here.
    Prefs().Daily_challenge()[day.dateStr()] = day.chanllege.value();
    Prefs().SaveDaily_challenge();
}

}  // namespace

int DailyChallengeModel::MaxCup() {
    return static_cast<int>(CommonVOModel::Value("crownNeedCups"));
}

DailyChallengeUICtrl::DailyChallengeUICtrl()
    : ScreenCtrl(UICtrlMsg_Logic::Ctrl_DailyChallengeOpen, UICtrlMsg_Logic::Ctrl_DailyChallengeClose) {}

void DailyChallengeUICtrl::OnInit() {
    RedDotDispatcher& dots = RedDotDispatcher::Instance();
    dots.GetRedDot(RedDotMsg::DailyChanllengeRedDot).SetParentRoot(dots.GetRedDot(RedDotMsg::BtnSettingRedDot));
}

void DailyChallengeUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &DailyChallengeUICtrl::InitDailyChanllegeData});
    Listen(ctrlDispatcher, GamePlayMsg::UpdateDailyChallengeData,
           {this, &DailyChallengeUICtrl::OnUpdateDailyChallengeData});
    Listen(ctrlDispatcher, GamePlayMsg::CloseTaskSequenceThree, {this, &DailyChallengeUICtrl::OnUIClose});
}

void DailyChallengeUICtrl::InitDailyChanllegeData() {
    // The last login comes from the stored date, while the month before is counted from the
    // server's clock.
    UpdateCalendar(Prefs().Daily_challenge(), DateTimeMgr::GetDateTimeBy_yyyyMMddStr(Prefs().Date()),
                   DateTimeMgr::Instance().GetServerCurrDateTime(),
                   DateTimeMgr::GetDateTime(CommonGlobal::Instance().LoginData().reg_time));
    LogUtil::LogFormat("[DailyChallengeUICtrl]Challenges stored: {0}", Prefs().Daily_challenge().size());
    Prefs().SaveDaily_challenge();
}

void DailyChallengeUICtrl::OnPlayBtnClick() {
    DailyChallengeModel& model = Model();
    if (!model.curDayItemData) return;
    // A copy, so selecting another day during the game leaves the running challenge as it is.
    model.challegeData = model.curDayItemData;
    // The challenge id doubles as the game type, so the table's ids have to match the GameType
    // values.
    BattleDataMgr::Instance().gameType = static_cast<GameType>(model.challegeData->chanllege->id);
    // Until the new game has been set up, the counters are those of the last one.
    model.isArmed = false;
    ctrlDispatcher->Dispatch(CtrlMsg::DailyChallengeStart);
    model.isArmed = true;
    CloseUI();
}

void DailyChallengeUICtrl::OnChangeBtnClick() {
    ChannelMgr::Instance().SendStatisticEvent("change_ui_click");
    const auto reroll = [this] {
        ChangeDailyChallenge();
        // Sent only after a watched video, whereas the first event counts every click.
        ChannelMgr::Instance().SendStatisticEvent("change_ui_click_suc");
    };
    ShowBonusVideo("DAILY_CHALLENGE", {this, reroll});
}

void DailyChallengeUICtrl::ChangeDailyChallenge() {
    std::optional<DayItemData>& day = Model().curDayItemData;
    // Checked again when the video ends, since the selection may have been cleared in the
    // meantime.
    if (!day) return;
    // Seeding with the current time instead of the date gives a draw that is independent of the
    // day's own challenge.
    day->chanllege = CreateDailyChallenge(DateTimeMgr::GetCurrTimestampInfo());
    Store(*day);
    // The calendar's cells are copies, so an open screen has to rebuild them to show the new
    // challenge.
    if (IsOpen()) Ui()->RefreshItemData();
}

void DailyChallengeUICtrl::OnUpdateDailyChallengeData() {
    const DailyChallengeModel& model = Model();
    if (!model.isArmed) return;
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    const std::optional<int> progress = Progress(battle.gameType, battle.battleData);
    // Reaching the target is enough: with a `param` of 150, a counter of 149 does nothing and 150
    // wins.
    if (progress && *progress >= model.challegeData->chanllege->param) OnDailayChallegeSuccess();
}

void DailyChallengeUICtrl::OnDailayChallegeSuccess() {
    DailyChallengeModel& model = Model();
    // Disarmed before anything else, so further progress messages from the same game cannot pay a
    // second time.
    model.isArmed = false;
    DailyChallenge& challenge = *model.challegeData->chanllege;
    challenge.state = kChallengeCompleted;
    // Must be set before the reward is worked out, because a completed day compares this date with
    // its own. A game started on its day but won after midnight therefore pays `agoReward`.
    challenge.finishDate = DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::GetCurrDateTime());
    {
        // Stored as completed on the same write as the reserved prize, which leaves when its fly-in ends.
        const PreferencesMgr::Claim written;
        Store(*model.challegeData);
        const DayItemData& day = *model.challegeData;
        reservedPrize = CommonGlobal::ReserveCredit(day.GetReward(), Difficulty(day), PrizeColumn(day));
    }
    LogUtil::Log("challege succeed!!!!!!!!!!!!!");
    OpenOtherUI();
}

// A congratulation that is asked for while another shows is dropped, and the reward would go with it.
void DailyChallengeUICtrl::OpenOtherUI() {
    if (ModuleMgr::UICtrl<CommonCongratulationUICtrl>().IsOpen()) {
        // Tries again every quarter of a second until the other congratulation has closed.
        TimerUtil::GlobalSimpleTimer().AddTimer(kPopupRetrySeconds, {this, &DailyChallengeUICtrl::OpenOtherUI});
        return;
    }
    TaskSequence({this, &DailyChallengeUICtrl::OnRefreshBigPrize})
        .Add({this, &DailyChallengeUICtrl::IsOpenGetBadge})
        .Add({this, &DailyChallengeUICtrl::IsOpenGetDiamond})
        .Run();
}

void DailyChallengeUICtrl::IsOpenGetBadge(const TaskProcedure& step) {
    // Kept so that the sequence stays on this step until OnUIClose completes it.
    procedure = step;
    CommonGlobal::Instance().ShowCongratulateView("congreatulation_badge", 1, "The challenge succeeded",
                                                  {this, &DailyChallengeUICtrl::ChallengeRewardAniCallback});
}

void DailyChallengeUICtrl::ChallengeRewardAniCallback() {
    // The cup is counted when the badge's animation calls back, before the popup closes and the
    // sequence moves on.
    RefreshCurCup();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CongratulationUI_Close);
    OnUIClose();
}

void DailyChallengeUICtrl::IsOpenGetDiamond(const TaskProcedure& step) {
    procedure = step;
    const DayItemData& day = *Model().challegeData;
    TarvexGlobal::Instance().CongratulationToRewardAniFlow(day.GetReward(), Difficulty(day), PrizeColumn(day),
                                                           {this, &DailyChallengeUICtrl::OnUIClose},
                                                           std::exchange(reservedPrize, {}));
}

void DailyChallengeUICtrl::OnUIClose() {
    // Emptied before the call, because completing a step may start the next one, which stores its
    // own procedure here. Clearing it afterwards would lose that one.
    std::exchange(procedure, {}).InvokeComplete();
}

void DailyChallengeUICtrl::OnRefreshBigPrize() {
    // The screen calls this on every opening too, so a crown that is still due gets paid then.
    if (CurCup() < DailyChallengeModel::MaxCup()) return;
    const CommonVO& crown = CommonVOModel::Instance().RequireVO("crownRewardDiamonds");
    const auto diamonds = static_cast<int>(crown.value);
    std::shared_ptr<ReservedChanges> reserved;
    {
        // The cups are spent on the same write as the reserved crown, which leaves when its fly-in ends.
        const PreferencesMgr::Claim written;
        // Spending the cups first means that a repeated call stops at the check above.
        SetCurCup(0);
        reserved = CommonGlobal::ReserveCredit(diamonds, crown, "Value");
    }
    TarvexGlobal::Instance().CongratulationToRewardAniFlow(diamonds, crown, "Value", {this, [] {}},
                                                           std::move(reserved));
}

void DailyChallengeUICtrl::RefreshCurCup() {
    // Stops at the maximum: with 30 cups needed, 29 becomes 30 and 30 stays until the crown is
    // paid.
    if (CurCup() < DailyChallengeModel::MaxCup()) SetCurCup(CurCup() + 1);
}

int DailyChallengeUICtrl::CurCup() {
    return Prefs().Daily_challenge_cups();
}

void DailyChallengeUICtrl::SetCurCup(int cups) {
    Prefs().SetDaily_challenge_cups(cups);
    // Wins are usually counted while the screen is closed; it reads the stored cups again when it
    // opens.
    if (IsOpen()) Ui()->ShowCups();
}

}  // namespace tarvexo
