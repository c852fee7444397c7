/*
 * Works out what a stretch away from the game is worth and pays it after a video. OfflineUICtrl
 * asks OfflineModel whether the absence is long enough, has it pick a table row, and then opens
 * the view, which shows the model's amount. The video leads to FlyIn, which takes the amount out
 * of the model, and the end of the animation leads to Credit, which closes the popup. While
 * isPaying_ is set, neither button does anything. Closing also tells the start-up popups to go on.
 */
#include "game/activities/offline/offline_income.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/activity_tables.h"
#include "runtime/io/text_format.h"
#include "ui/G109_offlinegift.h"

namespace tarvexo {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
// Time beyond this earns nothing more: 20 hours away count as 28800 seconds.
constexpr std::int64_t kLongestPaidAbsence = 8 * kSecondsPerHour;

OfflineModel& Income() {
    return ModuleMgr::Model<OfflineModel>();
}

}  // namespace

class OfflineUI final : public ScreenView<G109_offlinegift::com_offlinegift, OfflineUICtrl> {
public:
    OfflineUI() : ScreenView({.layerType = UILayerType::Top}) {}

private:
    void OnOpenBefore(const Payload&) override {
        ui->text_number->SetText(Format("x{0}", Income().offline));
        ui->btn_free->OnClick({&Ctrl(), &OfflineUICtrl::WatchVideo});
        ui->btn_close->OnClick({&Ctrl(), &OfflineUICtrl::Decline});
    }
};

// A stored time of 0 or less means that there is no departure to measure from. The comparison is
// strict, so exactly 3600 seconds away is refused and 3601 is enough.
bool OfflineModel::CanShow() const {
    const int leftAt = PreferencesMgr::Instance().Offline_timestamp();
    if (leftAt <= 0) return false;
    const std::int64_t now = DateTimeMgr::Instance().GetServerCurrTimestamp();
    LogUtil::LogFormat("[OfflineModel]now:{0} left:{1} away:{2}", now, leftAt, now - leftAt);
    return now - leftAt > kSecondsPerHour;
}

// Sets offline and find together, and leaves both as they were when no departure is stored.
void OfflineModel::SubOffline() {
    const int leftAt = PreferencesMgr::Instance().Offline_timestamp();
    if (leftAt <= 0) return;
    const std::int64_t away = std::min(DateTimeMgr::Instance().GetServerCurrTimestamp() - leftAt, kLongestPaidAbsence);
    const auto& steps = OfflineIncomeVOModel::Instance().GetList();
    // Takes the first row whose hour bound lies above the time away, so the rows have to be in
    // ascending order. With bounds of 2 and 4 hours, 3 hours away (10800 s) is past 7200 and gets
    // the second row. An absence past each bound gets the last row, so the table needs at least
    // one.
    const auto step =
        std::ranges::find_if(steps, [away](const auto& row) { return away < row.hour * kSecondsPerHour; });
    find = step != steps.end() ? &*step : &steps.at(steps.size() - 1);
    offline = find->number;
    LogUtil::LogFormat("[OfflineModel]offline:{0}", offline);
}

OfflineUICtrl::OfflineUICtrl() : ScreenCtrl(UICtrlMsg_Logic::Ctrl_OfflineUI_Open) {}

void OfflineUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenOffline, {this, &OfflineUICtrl::OnStartUpTurn});
}

// The start-up popups ask after a shorter absence than pays, and wait for an answer either way.
void OfflineUICtrl::OnStartUpTurn() {
    OpenUI();
    // An offer that did not open has no close event to move the sequence on, so it is moved on
    // here. An open one does so from OnCloseEvent.
    if (!IsOpen()) ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

void OfflineUICtrl::OpenUI(const Payload& args) {
    if (!Income().CanShow() || IsOpen()) return;
    ChannelMgr::Instance().SendStatisticEvent("offline_show");
    // Comes before the base call because the view reads the amount while opening.
    Income().SubOffline();
    ScreenCtrl::OpenUI(args);
}

void OfflineUICtrl::WatchVideo() {
    if (isPaying_) return;
    ChannelMgr::Instance().SendStatisticEvent("offline_ad_click");
    ShowBonusVideo("OFFLINE_GIFT", {this, &OfflineUICtrl::FlyIn});
}

// The income is kept in a reserved write before the fly-in shows it; its end lets it leave, and a run that ends before
// it pays it at the next start.
void OfflineUICtrl::FlyIn() {
    // From here until Credit, the video button is dead and Decline is ignored, so the popup stays
    // up for the fly-in.
    isPaying_ = true;
    AudioMgr::Instance().PlayDynamicEffect("GetDiamond");
    CommonGlobal& common = CommonGlobal::Instance();
    const double balance = common.Diamonds();
    // Emptying the offer as it is read keeps the same income from being paid twice.
    const int income = std::exchange(Income().offline, 0);
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The guard ends with this block, so that just the raise falls under it.
        const PreferencesMgr::Reserving reserving(*reserved);
        TarvexGlobal::Instance().RaiseDiamondForAlone(income, *Income().find, "number");
    }
    // The balance was read before the raise, so 100 diamonds and an income of 30 count up from 100
    // to 130. The callback's copy of the shared pointer keeps the reserved changes alive until the
    // animation ends.
    common.ShowRewardAni(RewardType::diamond, balance, balance + income,
                         {this, [this, reserved] { Credit(*reserved); }});
    ChannelMgr::Instance().SendStatisticEvent("offline_ad_click_suc");
}

void OfflineUICtrl::Credit(ReservedChanges& reserved) {
    isPaying_ = false;
    PreferencesMgr::Instance().Release(reserved);
    OnCloseEvent();
}

void OfflineUICtrl::Decline() {
    if (!isPaying_) OnCloseEvent();
}

void OfflineUICtrl::OnCloseEvent() {
    // Lets one opening send the sequence on no more than once.
    if (!IsOpen()) return;
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
    ChannelMgr::Instance().SendStatisticEvent("offline_close_click");
    CloseUI();
}

}  // namespace tarvexo
