#include "game/activities/check_in/check_in.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/core/event/red_dot.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/bonus_video.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/activity_messages.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/session/check_in_global.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/activity_tables.h"
#include "runtime/io/text_format.h"
#include "ui/CS604_checkIn.h"

namespace tarvexo {
namespace {

using CS604_checkIn::com_bottomStatus;
using CS604_checkIn::com_box;
using CS604_checkIn::com_map;

bool NeedsVideo(int day) {
    return CheckInGlobal::Instance().GetAnyAds(day) == AdsType::Video;
}

// A day that needs a video shows the bigger picture.
template <class Prize>
void ShowPrizeOf(int day, Prize& prize) {
    prize.cont_reward->SetSelectedIndex(NeedsVideo(day) ? Prize::Reward_more : Prize::Reward_less);
}

std::string Times(int diamonds) {
    return CommonConst::default_X + ToText(diamonds);
}

// A box is drawn straight from the binder's component.
using CheckInBoxGCtrl = com_box;
using CheckInBoxGCtrlRealize = com_box;

void SetDaysInfo(CheckInBoxGCtrl& box, int day) {
    const CheckInVO* row = CheckInVOModel::Instance().GetVO(day);
    box.SetVisible(row != nullptr);
    if (!row) return;
    const bool isClaimed = CheckInGlobal::Instance().GetCheckInDays() >= day;
    box.text_day->SetText(Format("Days {0}", day));
    box.text_diamondNum->SetText(Times(row->reward));
    box.cont_showStatus->SetSelectedIndex(isClaimed ? com_box::Showstatus_claim : com_box::Showstatus_noClaim);
    ShowPrizeOf(day, box);
}

// The credit of a check-in is reserved before the request leaves, under an id of the check-in's place in the account's
// series, so that whether its answer comes or is lost, the server's booking decides whether it is paid, and once.
constexpr const char* kAwaitsBooking = "check-in";
constexpr std::string_view kCreditIdPrefix = "check-in-";

// The check-ins that the server has booked, by its latest state; the next one has this place.
int BookedCheckIns() {
    const BasicDailyCheckIn state = CheckInGlobal::Instance().DailyCheckIn();
    return state.day + (state.next_time != 0 ? 1 : 0);
}

std::string CreditId(int place) {
    return std::string(kCreditIdPrefix) + ToText(place);
}

std::optional<int> PlaceOf(const std::string& id) {
    if (!id.starts_with(kCreditIdPrefix)) return std::nullopt;
    int place = 0;
    const char* digits = id.data() + kCreditIdPrefix.size();
    const auto [end, error] = std::from_chars(digits, id.data() + id.size(), place);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return place;
}

// The reservation of the check-in that is being answered, if it is still there.
std::shared_ptr<ReservedChanges> ReservationOf(int place) {
    const ReservedChanges awaiting = PreferencesMgr::Instance().Awaiting(kAwaitsBooking);
    for (const std::string& id : awaiting.Ids()) {
        if (PlaceOf(id) == place) return std::make_shared<ReservedChanges>(std::vector{id});
    }
    return nullptr;
}

}  // namespace

class CheckInUI final : public ScreenView<CS604_checkIn::com_checkIn, CheckInUICtrl> {
public:
    CheckInUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnBind() override {
        ui->btn_close->OnClick({&Ctrl(), &CheckInUICtrl::Dismiss});
        ui->com_bottomStatus->btn_get->OnClick({&Ctrl(), &CheckInUICtrl::CheckInEvent});
    }

    void AddListener() override { Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &CheckInUI::ShowUI}); }

    void OnOpen(const Payload&) override {
        ShowUI();
        const int today = CheckInGlobal::Instance().GetNowCheckInDays();
        ShowPrizeOf(today, *ui->com_bottomStatus->com_rewardToday);
        ShowPrizeOf(today + 1, *ui->com_bottomStatus->com_rewardTomorrow);
    }

    void ShowUI() {
        ShowMap(*ui->com_map);
        ShowBottom(*ui->com_bottomStatus);
    }

    static void ShowMap(com_map& map) {
        const bool isFirstWeek = CheckInGlobal::Instance().IsOneWeek();
        const CheckInModel::DayList& days = isFirstWeek ? CheckInModel::oneWeekList : CheckInModel::specialList;
        const std::array boxDayList{map.com_box0, map.com_box1, map.com_box2, map.com_box3,
                                    map.com_box4, map.com_box5, map.com_box6};
        for (size_t box = 0; box < days.size(); ++box) SetDaysInfo(*boxDayList.at(box), days[box]);
        map.cont_showStatus->SetSelectedIndex(isFirstWeek ? com_map::Showstatus_fristWeek
                                                          : com_map::Showstatus_noFristWeek);
    }

    static void ShowBottom(com_bottomStatus& bottom) {
        const CheckInGlobal& checkIn = CheckInGlobal::Instance();
        const bool isLastDay = checkIn.GetCheckInAllDays() == checkIn.GetSeverCheckInDays() + 1;
        bottom.text_todayReward->SetText(Times(checkIn.GetTodayReward()));
        bottom.text_tomorrowReward->SetText(Times(checkIn.GetTomorrowReward()));
        bottom.cont_lastDay->SetSelectedIndex(isLastDay ? com_bottomStatus::Lastday_lastDay
                                                        : com_bottomStatus::Lastday_normalDay);
        bottom.btn_get->SetEnabled(!checkIn.TodayReceiveReward());
        bottom.btn_get->cont_getStatus->SetSelectedPage(checkIn.GetAds() == AdsType::Video ? "video" : "interstitial");
    }
};

using CheckInUIRealize = CheckInUI;  // the view binds its own package

CheckInUICtrl::CheckInUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenCheckInUI, UICtrlMsg::C_CloseCheckInUI) {}

void CheckInUICtrl::Init() {
    if (CommonUIConfig::CheckInUI) ScreenCtrl::Init();
}

void CheckInUICtrl::OnInit() {
    RedDotDispatcher& dots = RedDotDispatcher::Instance();
    dots.GetRedDot(RedDotMsg::CheckInRedDot).SetParentRoot(dots.GetRedDot(RedDotMsg::ActivityRedDot));
}

void CheckInUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenCheckIn, {this, &CheckInUICtrl::OpenUI});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &CheckInUICtrl::OnRelogin});
    for (const MsgId info : {CtrlMsg::Info_Inited, CtrlMsg::Info_Updated}) {
        Listen(ctrlDispatcher, info, {this, &CheckInUICtrl::SettleLostCheckIns});
    }
}

void CheckInUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_daily_check_in::kName, {this, &CheckInUICtrl::OnS2C_CheckIn});
}

void CheckInUICtrl::OpenUI(const Payload& args) {
    ScreenCtrl::OpenUI(args);
    // The day may have turned since it was taken.
    if (CheckInGlobal::Instance().DailyCheckIn().next_time != 0) RequestDailyCheckInInfo();
}

void CheckInUICtrl::RequestDailyCheckInInfo() {
    C2S_info request;
    request.data.fields = {C2S_info::field_basic};
    request.Send();
}

void CheckInUICtrl::Dismiss() {
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
    CloseUI();
}

void CheckInUICtrl::CheckInEvent() {
    ChannelMgr::Instance().SendStatisticEvent("checkin_ui_checkin_btn_click");
    if (CheckInGlobal::Instance().GetAds() != AdsType::Video) return RequsetCheckIn();
    ShowBonusVideo("CHECKIN", {this, &CheckInUICtrl::RequsetCheckIn}, {this, &CheckInUICtrl::OnVideoFailed});
}

void CheckInUICtrl::OnVideoFailed() {
    CommonGlobal::Instance().ShowTips("Play video fail,Can't check in");
    ChannelMgr::Instance().SendStatisticEventWithParam("checkin_ui_checkin_btn_click_video_failed", "CheckIn");
}

void CheckInUICtrl::RequsetCheckIn() {
    const CheckInGlobal& checkIn = CheckInGlobal::Instance();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    ReservedChanges reserved;
    // A request for this place may have left before, on a link that dropped; its reservation is this one's.
    const bool isReservedBefore = ReservationOf(BookedCheckIns()) != nullptr;
    {
        const PreferencesMgr::Reserving reserving(reserved, CreditId(BookedCheckIns()), kAwaitsBooking);
        prefs.SaveCredit(checkIn.GetTodayReward(), CheckInVOModel::Instance().RequireVO(checkIn.GetNowCheckInDays()),
                         "reward");
    }
    if (C2S_daily_check_in().Send()) {
        isAwaitingAnswer = true;
        return;
    }
    if (!isReservedBefore) prefs.Drop(reserved);
}

void CheckInUICtrl::OnS2C_CheckIn(const S2C_daily_check_in& message) {
    isAwaitingAnswer = false;
    if (message.HasError()) {
        ChannelMgr::Instance().SendStatisticEvent("checkin_ui_checkin_btn_click_failed");
        // Whether the day is booked all the same, by an earlier request whose answer was lost, the state tells.
        if (!PreferencesMgr::Instance().Awaiting(kAwaitsBooking).IsEmpty()) RequestDailyCheckInInfo();
        return;
    }
    CloseUI();
    // The server's new record follows this reply, so these are still the figures of the day just taken.
    const CheckInGlobal& checkIn = CheckInGlobal::Instance();
    std::shared_ptr<ReservedChanges> reserved = ReservationOf(BookedCheckIns());
    if (reserved) PreferencesMgr::Instance().Settle(*reserved);
    CommonGlobal::Instance().CongratulationToRewardAniFlow(
        checkIn.GetTodayReward(), CheckInVOModel::Instance().RequireVO(checkIn.GetNowCheckInDays()), "reward",
        {this, &CheckInUICtrl::SendCheckInBroadcast}, std::move(reserved));
}

void CheckInUICtrl::OnRelogin() {
    // An answer that was due is lost with the old link; the state is asked for again.
    isAwaitingAnswer = false;
    if (!PreferencesMgr::Instance().Awaiting(kAwaitsBooking).IsEmpty()) RequestDailyCheckInInfo();
}

void CheckInUICtrl::SettleLostCheckIns() {
    if (isAwaitingAnswer) return;
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const int booked = BookedCheckIns();
    const ReservedChanges awaiting = prefs.Awaiting(kAwaitsBooking);
    for (const std::string& id : awaiting.Ids()) {
        ReservedChanges one(std::vector{id});
        const std::optional<int> place = PlaceOf(id);
        if (!place) {
            prefs.Drop(one);
        } else if (*place < booked) {
            prefs.Release(one);
        }
        // A place that the state does not show booked stays reserved: a request sent on an earlier link may still be
        // booked after this state was read. Its credit pays that place alone, and only once the place is booked.
    }
}

void CheckInUICtrl::SendCheckInBroadcast() {
    CommonGlobal& common = CommonGlobal::Instance();
    common.SendBroadcastToSever(Format("Check In/{0}", common.GetUserName()));
}

}  // namespace tarvexo
