/*
 * Builds the list of standing activities and sends each row's button to its window or web page.
 * The model prepares the rows and their texts when data is read; the view renders them on demand
 * and looks the text up by the row's jump value. That same string picks the icon and the action in
 * Go, so it ties the parts together. Changes of the check-in red dot reach an open view through
 * the controller, while a view that opens fetches the dot itself.
 */
#include "game/activities/hub/activity_hub.h"

#include <algorithm>

#include "framework/core/app/module_mgr.h"
#include "framework/core/event/red_dot.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/check_in_global.h"
#include "game/app/session/common_global.h"
#include "runtime/engine/device.h"
#include "runtime/io/text.h"
#include "runtime/io/text_format.h"
#include "ui/CS606_sprintActivity.h"

namespace tarvexo {
namespace {

using ActivityItemGCtrl =
    CS606_sprintActivity::com_sprintActivityList;  // a row is drawn straight from the binder's component
using ActivityItemGCtrRealize = ActivityItemGCtrl;

constexpr const char* kCheckIn = "CheckIn";
constexpr const char* kInvite = "Invite";
constexpr int kCheckInRowId = 1000001;
constexpr int kInviteRowId = 1000002;

// The keys are the jump values of table rows and serve twice: as the source of a row's text and as
// the list of jumps that Go opens as a web page. A table row whose jump is missing here gets an
// empty text and a button that does nothing.
const std::map<std::string, std::string> kWebPages = {
    {"Facebook", "Follow Facebook HomePage to Participate in the Lucky Draw"},
    {"Instagram", "Follow Instagram HomePage to Join Activities to Win Rewards"},
    {"Twitter", "Follow Twitter HomePage to Participate in Rewards Activites"},
    {"Youtube", "Subscribe to Youtube Channel to join Rewards Activites"},
};

ActivityModel& Activities() {
    return ModuleMgr::Model<ActivityModel>();
}

// Only the id and the jump are filled in. That is enough, because Go opens these rows by message
// and reads androidLink for web pages only.
ShareConfigVO BuiltInRow(int id, const char* jump) {
    ShareConfigVO row;
    row.id = id;
    row.jump = jump;
    return row;
}

void ShowCheckIn(ActivityItemGCtrl& row) {
    const CheckInGlobal& checkIn = CheckInGlobal::Instance();
    // With 7 days in all and 5 checked in, the row reads "In 2 Days". A count beyond the total
    // gives 0 rather than a negative number, and 0 disables the button.
    const int daysLeft = std::max(0, checkIn.GetCheckInAllDays() - checkIn.GetCheckInDays());
    row.text_downTime->SetText(Format("In {0} Days", daysLeft));
    row.btn_letGo->SetEnabled(daysLeft > 0);
    row.cont_cox->SetSelectedIndex(Activities().isCheckInRedDot ? ActivityItemGCtrl::Cox_something
                                                                : ActivityItemGCtrl::Cox_nothing);
}

}  // namespace

class ActivityUI final : public ScreenView<CS606_sprintActivity::com_sprintActivity, ActivityUICtrl> {
public:
    ActivityUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

    void Refresh(const RedDotData& checkInDot) {
        // Stored before the item count is set, because ShowCheckIn reads the flag from the model
        // when the row is rendered.
        Activities().isCheckInRedDot = checkInDot.isRed;
        ui->list_activity->SetItemCount(static_cast<int>(Activities().activityList.size()));
    }

private:
    void OnOpenBefore(const Payload&) override {
        // The renderer has to be in place before OnOpen sets the item count.
        ui->list_activity->SetItemRenderer<ActivityItemGCtrl>({this, &ActivityUI::RenderRow});
        ui->btn_close->OnClick({this, &ActivityUI::CtrlCloseUI});
    }

    void OnOpen(const Payload&) override { Refresh(RedDotDispatcher::Instance().GetRedDot(RedDotMsg::CheckInRedDot)); }

    void RenderRow(int index, ActivityItemGCtrl& row) {
        const ShareConfigVO& activity = Activities().activityList.at(index);
        row.text_acitivityIntroduce->SetText(Activities().DescriptionOf(activity.jump));
        row.com_box->gld_activityIcon->SetUrl(
            CommonLoadMgr::Instance().LoadGamePlixUrl("icon_" + ToLower(activity.jump)));
        // The closure keeps its own copy of the row, so the button does not depend on
        // activityList, which InitActivityList clears and refills.
        row.btn_letGo->SetOnClick({this, [this, activity] { Ctrl().Go(activity); }});
        if (activity.jump == kCheckIn) ShowCheckIn(row);
    }
};

using ActivityUIReailze = ActivityUI;  // the view binds its own package

void ActivityModel::OnReadData() {
    if (!CommonUIConfig::ActivityUI) return;
    InitActivityContentDic();
    InitActivityList();
}

void ActivityModel::InitActivityContentDic() {
    activityContentDic = kWebPages;
    if (CommonUIConfig::CheckInUI) activityContentDic[kCheckIn] = "Daily Check in Activity To Win 18000 Diamonds";
    if (CommonUIConfig::InviteUI) activityContentDic[kInvite] = "Rewards Activity To Invite Friends";
    // Has to come last, as it only rewrites a check-in text that is already in the map.
    UpdataActivityContent();
}

void ActivityModel::UpdataActivityContent() {
    // The contains test matters because operator[] would otherwise add a check-in text while that
    // feature is off.
    if (CommonGlobal::Instance().GiftSwitch() && activityContentDic.contains(kCheckIn)) {
        activityContentDic[kCheckIn] = "Daily Check in Activity To Win $1 Cash";
    }
}

void ActivityModel::InitActivityList() {
    // Cleared first so that reading the data again does not double the rows. The built-in rows go
    // ahead of those of the table.
    activityList.clear();
    if (CommonUIConfig::CheckInUI) activityList.push_back(BuiltInRow(kCheckInRowId, kCheckIn));
    if (CommonUIConfig::InviteUI) activityList.push_back(BuiltInRow(kInviteRowId, kInvite));
    for (const ShareConfigVO& page : ShareConfigVOModel::Instance().GetList()) activityList.push_back(page);
}

std::string ActivityModel::DescriptionOf(const std::string& jump) const {
    const auto entry = activityContentDic.find(jump);
    return entry == activityContentDic.end() ? std::string() : entry->second;
}

ActivityUICtrl::ActivityUICtrl() : ScreenCtrl(UICtrlMsg::ActivityUI_Open, UICtrlMsg::ActivityUI_Close) {}

void ActivityUICtrl::Init() {
    if (CommonUIConfig::ActivityUI) ScreenCtrl::Init();
}

void ActivityUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &ActivityUICtrl::UpdataInfo});
    Listen(RedDotDispatcher::Instance(), RedDotMsg::CheckInRedDot, {this, &ActivityUICtrl::RefreshRedDot});
}

void ActivityUICtrl::InitRedDotData() {
    RedDotDispatcher& dots = RedDotDispatcher::Instance();
    dots.GetRedDot(RedDotMsg::ActivityRedDot).SetParentRoot(dots.GetRedDot(RedDotMsg::BtnSettingRedDot));
}

void ActivityUICtrl::UpdataInfo() {
    // The gift switch is looked at again on each info update, since it may have come on after the
    // data was read. Nothing is redrawn here; a row shows the new text when it is next rendered.
    Activities().UpdataActivityContent();
}

void ActivityUICtrl::RefreshRedDot(const RedDotData& dot) {
    // Nothing is lost while the page is closed, because OnOpen fetches the current dot.
    if (IsOpen()) Ui()->Refresh(dot);
}

void ActivityUICtrl::Go(const ShareConfigVO& activity) {
    if (activity.jump == kCheckIn) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCheckInUI);
    } else if (activity.jump == kInvite) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
    } else if (kWebPages.contains(activity.jump)) {
        Device::OpenUrl(activity.androidLink);
    }
}

}  // namespace tarvexo
