/*
 * Draws the challenge calendar for the current month or the one before it, with the details of one
 * selected day. Changing the month or the stored data rebuilds `MonthDataList`, from which the
 * cells are rendered by index. A selection is a copy of a cell kept in the model, where the
 * controller finds it for Play and Change. Only days that have a challenge can be selected, and
 * the detail code relies on that.
 */
#include "game/activities/challenge/daily_challenge_ui.h"

#include <algorithm>

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/date_time_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using G008_dailychallenge::com_day;
using G008_dailychallenge::com_star;
// A calendar cell and a star are drawn straight from the binder's components.
using DayItemCtrl = com_day;
using StarItemCtrl = com_star;

constexpr int kFewestStars = 3;
constexpr int kMostStars = 5;

DailyChallengeModel& Model() {
    return ModuleMgr::Model<DailyChallengeModel>();
}

DateTime Today() {
    // The time of day is cut off so that the result can equal a cell's date.
    return DateTimeMgr::GetCurrDateTime().Date();
}

int StarCount(const DailyChallenge& challenge) {
    // Difficulties 1, 2 and 3 give 3, 4 and 5 stars; higher ones stay at 5.
    return std::min(kFewestStars + challenge.coefficient - 1, kMostStars);
}

void RenderStar(int /*index*/, com_star& star) {
    star.cont_starStatus->SetSelectedIndex(com_star::Starstatus_light);
}

int StatusPage(const DayItemData& day) {
    // Blanks are handled first, as their date is only a default value.
    if (day.IsEmpty) return com_day::Showstatus_null;
    if (!day.chanllege || day.date > Today()) return com_day::Showstatus_noChoice;
    return day.date == Today() ? com_day::Showstatus_today : com_day::Showstatus_choice;
}

int NumberPage(const DayItemData& day) {
    if (day.IsEmpty) return com_day::Number_null;
    // Tested before the date, so a challenge completed today shows its cup and not the page for
    // today.
    if (day.chanllege && day.chanllege->state == kChallengeCompleted) return com_day::Number_cup;
    if (day.date == Today()) return com_day::Number_today;
    return day.date < Today() ? com_day::Number_past : com_day::Number_future;
}

}  // namespace

DailyChallengeUI::DailyChallengeUI() : ScreenView(UIInfo::Dialog()) {}

void DailyChallengeUI::OnBind() {
    ui->list_calendar->SetItemRenderer<DayItemCtrl>({this, &DailyChallengeUI::RenderDay});
    ui->list_star->SetItemRenderer<StarItemCtrl>(&RenderStar);
    ui->btn_left->OnClick({this, &DailyChallengeUI::OnLeftBtnClick});
    ui->btn_right->OnClick({this, &DailyChallengeUI::OnRightBtnClick});
    ui->btn_close->OnClick({this, &DailyChallengeUI::CtrlCloseUI});
    ui->btn_play->OnClick({&Ctrl(), &DailyChallengeUICtrl::OnPlayBtnClick});
    ui->btn_change->OnClick({&Ctrl(), &DailyChallengeUICtrl::OnChangeBtnClick});
    ui->btn_help->OnClick([] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::ChallengeRuleUI_Open); });
}

void DailyChallengeUI::OnOpen(const Payload&) {
    InitNormal();
}

void DailyChallengeUI::InitNormal() {
    DailyChallengeModel& model = Model();
    // Cleared before the month is drawn, so that no cell is marked from an earlier visit.
    model.curDayItemData.reset();
    InitParams();
    // Prefers the day last started. It is looked up in the current month's cells, so one from the
    // month before falls back to today; if today has no challenge either, nothing is selected.
    if (!model.challegeData || !Select(model.challegeData->date)) Select(Today());
    OnBigPrizeBtnClick();
}

void DailyChallengeUI::InitParams() {
    SetCurMonth(Today());
    ShowCups();
}

void DailyChallengeUI::OnBigPrizeBtnClick() {
    Ctrl().OnRefreshBigPrize();
}

void DailyChallengeUI::ShowCups() {
    ui->pb_challenge->SetMax(DailyChallengeModel::MaxCup());
    ui->pb_challenge->SetValue(PreferencesMgr::Instance().Daily_challenge_cups());
}

void DailyChallengeUI::SetCurMonth(const DateTime& month) {
    curMonth = month;
    UpdateCurMonth();
}

void DailyChallengeUI::UpdateCurMonth() {
    ui->text_month->SetText(CurMonth().ToString("MMMM"));
    // Just two months can be shown, so exactly one of the arrows is greyed.
    ui->btn_left->SetGreyed(ShowsEarlierMonth());
    ui->btn_right->SetGreyed(!ShowsEarlierMonth());
    RefreshItemData();
}

bool DailyChallengeUI::ShowsEarlierMonth() const {
    return DateTimeMgr::GetMonthDuration(CurMonth(), Today()) > 0;
}

void DailyChallengeUI::OnLeftBtnClick() {
    // Checks the range itself and does not depend on how the button looks.
    if (!ShowsEarlierMonth()) SetCurMonth(CurMonth().AddMonths(-1));
}

void DailyChallengeUI::OnRightBtnClick() {
    if (ShowsEarlierMonth()) SetCurMonth(CurMonth().AddMonths(1));
}

void DailyChallengeUI::InitMonthDataList() {
    MonthDataList = MonthCells(CurMonth(), PreferencesMgr::Instance().Daily_challenge());
}

void DailyChallengeUI::RefreshItemData() {
    // The list has to be rebuilt before the count is set, since RenderDay reads it by index.
    InitMonthDataList();
    ui->list_calendar->SetItemCount(static_cast<int>(MonthDataList.size()));
    UpdateSelectDay();
}

void DailyChallengeUI::RenderDay(int index, com_day& cell) {
    const DayItemData& day = MonthDataList.at(index);
    const std::optional<DayItemData>& selected = Model().curDayItemData;
    // Compares dates and not indexes, so the mark stays right when another month is shown.
    const bool isSelect = selected && selected->date == day.date;
    cell.cont_select->SetSelectedIndex(isSelect ? com_day::Select_select : com_day::Select_unSelect);
    cell.cont_showStatus->SetSelectedIndex(StatusPage(day));
    cell.cont_number->SetSelectedIndex(NumberPage(day));
    for (const auto& text : {cell.text_black, cell.text_blackOne, cell.text_blackTwo}) {
        text->SetText(ToText(day.date.Day()));
    }
    // Captures the index and not the day, so a click reads what the list holds at that moment.
    cell.SetOnClick({this, [this, index] { OnClickDayItem(index); }});
}

void DailyChallengeUI::OnClickDayItem(int index) {
    Select(MonthDataList.at(index).date);
}

bool DailyChallengeUI::Select(const DateTime& date) {
    const auto day = std::ranges::find(MonthDataList, date, &DayItemData::date);
    // Blanks and days without a challenge are refused, and the earlier selection then stays.
    if (day == MonthDataList.end() || !day->chanllege) return false;
    Model().curDayItemData = *day;
    // Redraws the cells, because both the old and the new selection change their mark.
    ui->list_calendar->Refresh();
    UpdateSelectDay();
    return true;
}

void DailyChallengeUI::UpdateSelectDay() {
    const std::optional<DayItemData>& day = Model().curDayItemData;
    // A completed challenge can be neither played again nor exchanged; with no selection both
    // buttons are off as well.
    const bool isOpen = day && day->chanllege->state == kChallengeOpen;
    ui->text_reward->SetText(ToText(day ? day->GetReward() : 0));
    // The target is put into the description's placeholder, and it already includes the
    // difficulty.
    ui->text_desc->SetText(day ? Format(day->chanllege->desc, day->chanllege->param) : "Pick a day");
    ui->list_star->SetItemCount(day ? StarCount(*day->chanllege) : 0);
    ui->btn_play->SetEnabled(isOpen);
    ui->btn_change->SetEnabled(isOpen);
}

}  // namespace tarvexo
