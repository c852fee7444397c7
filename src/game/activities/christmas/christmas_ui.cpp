/*
 * Fills the four sections of the Christmas page from the tables and the player record, and
 * animates the spin. OnBind keeps handles to the sections and wires the buttons; most taps go on
 * to the controller, which also decides what can be signed, spun or collected. OnOpen then redraws
 * every section. The result of a spin is not decided here: the model holds the target cell and the
 * last step, and the RotateTo coroutine walks the highlight there, calls the controller's
 * FinishSpin and unlocks the page.
 */
#include "game/activities/christmas/christmas_ui.h"

#include <algorithm>
#include <array>

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/coroutine_mgr.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "game/activities/christmas/christmas_model.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/activity_tables.h"
#include "game/puzzle/world/battle_data.h"
#include "runtime/engine/input/input.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using namespace ZQ510_ChristmasActivity;
using EventModel = ChristmasActivityModel;

// The values are child positions in activityLIst and have to match its layout, since OnBind
// fetches the sections by them. They hold only until UpdatePos moves the sign-in section, so later
// code goes through the handles kept in OnBind.
enum Section { kPrizeSection, kSignSection, kSpinSection, kTaskSection };

constexpr float kFirstStepSeconds = 0.3f;

// The highlight speeds up, runs, and slows down twice before its last step.
float StepSeconds(int step, float previous, int targetCell, int lastStep) {
    constexpr int kRunUpSteps = 10, kFirstFastStep = 13, kFastUntil = 12, kSlowFrom = 10, kCrawlFrom = 3;
    constexpr float kSpeedUp = 0.015f, kFast = 0.06f, kSlow = 0.2f, kCrawl = 0.4f;

    // The order of the tests matters, as the run-up wins over the rest. For target 3, last step 43
    // and a start at 0, steps 0 to 13 shorten the wait from 0.3 to 0.09, steps 14 to 30 take 0.06,
    // 31 and 32 keep that, 33 to 39 take 0.2, and 40 to 43 take 0.4.
    const int left = lastStep - step;
    // The longest run-up, to target 7 from step 0, has 18 steps and ends at 0.3 - 18 * 0.015 =
    // 0.03 seconds, so the wait stays above zero. A longer run-up or a bigger cut per step could
    // take it below.
    if (step <= targetCell + kRunUpSteps) return previous - kSpeedUp;
    if (step >= kFirstFastStep && left > kFastUntil) return kFast;
    if (left <= kCrawlFrom) return kCrawl;
    return left <= kSlowFrom ? kSlow : previous;
}

EventModel& Model() {
    return ModuleMgr::Model<EventModel>();
}

auto Days(const com_christmasSign& sign) {
    return std::array{sign.daySign1, sign.daySign2, sign.daySign3, sign.daySign4,
                      sign.daySign5, sign.daySign6, sign.daySign7};
}

// Position i in this array is drawn from table row i and lit on the steps where step % 8 is i, so
// the order here is also the path of the highlight.
auto Cells(const com_LouckSpin& spin) {
    return std::array{spin.reward0, spin.reward1, spin.reward2, spin.reward3,
                      spin.reward4, spin.reward5, spin.reward6, spin.reward7};
}

auto Tasks(const com_longtask& task) {
    return std::array{task.taskReward1, task.taskReward2, task.taskReward3, task.taskReward4, task.taskReward5};
}

void OnGet() {
    Channel::Current().toast(EventModel::HasWholePhone() ? "IPhone out of stock!" : "Conditions not met!!");
}

void SetItemDate(com_LouckSpinitem& cell, const ChristmasSpinVO& row) {
    const bool isCash = row.type == EventModel::kCashCell;
    // Leaves before the range is read, so a row of another type needs no two reward values; its
    // cell keeps the look it had.
    if (!isCash && row.type != EventModel::kFragmentCell) return;
    cell.imgType->SetUrl(isCash ? "ui://ZQ510_ChristmasActivity/paypal" : "ui://ZQ510_ChristmasActivity/ipone");
    cell.rewardValue->SetText(Format(isCash ? "${0}~${1}" : "x{0}~x{1}", row.reward.at(0), row.reward.at(1)));
}

void ShowSignDay(com_christmasSignItem& item, int day, bool isFinish) {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The stored sign day is compared with a zero-based index. With 2 stored and today unsigned,
    // the third item reads TODAY; with 3 stored and today signed, the fourth reads TOMORROW. The
    // plain DAY text must be set before this call, because these labels replace it.
    const bool isNext = day == prefs.CurchristmasSignDay();
    const bool isToday = isNext && !isFinish && !prefs.ChristmasIsSign();
    item.finishSign->SetSelectedPage(isFinish ? "done" : isToday ? "today" : "waiting");
    isToday ? item.signAnima->Play() : item.signAnima->Stop();
    if (isToday) item.dayText->SetText("[color=#FFFF00]TODAY[/color]");
    if (isNext && prefs.ChristmasIsSign()) item.dayText->SetText("[color=#FFFF00]TOMORROW[/color]");
}

}  // namespace

ChristmasActivityUI::ChristmasActivityUI() : ScreenView({.isTickUpdate = true, .isClosetWorldRaycast = true}) {}

void ChristmasActivityUI::OnBind() {
    prize = ui->activityLIst->ItemAt<com_prize>(kPrizeSection);
    sign = ui->activityLIst->ItemAt<com_christmasSign>(kSignSection);
    louck = ui->activityLIst->ItemAt<com_LouckSpin>(kSpinSection);
    task = ui->activityLIst->ItemAt<com_longtask>(kTaskSection);

    prize->btn_get->OnClick(&OnGet);
    prize->com_title->btn_question->OnClick({this, [this] { prize->com_title->explain->SetVisible(true); }});
    sign->btn_sign->OnClick({&Ctrl(), &ChristmasActivityUICtrl::ChristamasSign});
    louck->btn_spin->OnClick({&Ctrl(), &ChristmasActivityUICtrl::OnClickSpin});
    for (int index = 0; const auto& item : Tasks(*task)) {
        // The init capture gives each closure its own copy and then advances the counter, so the
        // buttons report tasks 0 to 4.
        item->btn_get->OnClick({this, [this, index = index++] { Ctrl().CollectReward(index); }});
    }
    Ctrl().UpdateTaskState();
}

void ChristmasActivityUI::OnOpen(const Payload&) {
    UpdatePhoneValue();
    prize->com_title->explain->SetVisible(false);
    InitSigns();
    InitSpine();
    UpdateTask();
}

void ChristmasActivityUI::Update() {
    // Any press hides the explanation, wherever it lands.
    if (Input::PointerWentDown()) prize->com_title->explain->SetVisible(false);
}

void ChristmasActivityUI::OnClose() {
    // Without this the coroutine could go on moving the highlight and playing its sound after the
    // page has closed.
    spin_.Stop();
}

void ChristmasActivityUI::UpdatePhoneValue() {
    const float fragments = PreferencesMgr::Instance().IphoneValue();
    prize->jindu_Progress->SetFillAmount(fragments / EventModel::kWholePhone);
    // Sums of hundredths pick up float noise, which is not for the player to see.
    prize->jinduValue->SetText(Format("{0:0.##}/100", fragments));
    prize->btn_get->getState->SetSelectedPage(EventModel::HasWholePhone() ? "ready" : "locked");
}

void ChristmasActivityUI::InitSigns() {
    UpdateSignState();
    UpdatePos(PreferencesMgr::Instance().ChristmasIsSign());
}

void ChristmasActivityUI::UpdateSignState() {
    sign->btn_sign->signCtrl->SetSelectedPage(ChristmasActivityUICtrl::CanSign() ? "open" : "done");
    const std::vector<ChristmasSignVO>& rows = EventModel::GetSignsVoList();
    const std::vector<ChristmasSigns>& stored = PreferencesMgr::Instance().ChristmasSignsList();
    const auto items = Days(*sign);
    // The shorter side sets the limit: surplus table rows are ignored, and items without a row are
    // left alone.
    for (int day = 0; day < std::min(std::ssize(items), std::ssize(rows)); ++day) {
        items[day]->dayText->SetText(Format("DAY{0}", day + 1));
        items[day]->rewardText->SetText(Format("x{0}", rows[day].reward));
        // The player's list may be shorter than the table; a day it lacks still gets its number
        // and reward, but no state.
        if (day < std::ssize(stored)) ShowSignDay(*items[day], day, stored[day].isFinish);
    }
}

void ChristmasActivityUI::UpdatePos(bool isFinishSign) {
    if (isFinishSign) ui->activityLIst->SetChildIndex(*sign, kTaskSection);
}

void ChristmasActivityUI::InitSpine() {
    // A spin that OnClose stopped never reaches the unlock at the end of RotateTo, so opening the
    // page has to do it.
    SetBtnSpin(true);
    UpdateSpinBtnState();
    EventModel& model = Model();
    // lastIndex must agree with the cell lit below, because RotateTo counts its steps from it.
    // SetMaxCount comes after the reset, as it draws the next target into curIndex.
    model.curIndex = 0;
    model.lastIndex = 0;
    model.SetMaxCount();

    MoveHighlight(0);
    const std::vector<ChristmasSpinVO>& rows = EventModel::GetVoList();
    const auto cells = Cells(*louck);
    for (size_t i = 0; i < std::min(cells.size(), rows.size()); ++i) SetItemDate(*cells[i], rows[i]);
}

void ChristmasActivityUI::SetBtnSpin(bool isActive) {
    louck->btn_spin->SetEnabled(isActive);
    // All four sections are children of this list, so one switch also blocks the sign-in and the
    // tasks.
    ui->activityLIst->SetTouchable(isActive);
}

void ChristmasActivityUI::SetBtnEnable(bool isActive) {
    sign->btn_sign->SetEnabled(isActive);
    for (const auto& item : Tasks(*task)) item->btn_get->SetEnabled(isActive);
}

void ChristmasActivityUI::UpdateSpinBtnState() {
    louck->btn_spin->spinContrl->SetSelectedPage(ChristmasActivityUICtrl::CanSpin() ? "open" : "done");
    louck->btn_spin->IsFree->SetSelectedPage(ChristmasActivityUICtrl::IsSpinFree() ? "free" : "video");
}

void ChristmasActivityUI::MoveHighlight(int cell) {
    // The index is not checked and must be 0 to 7; RotateTo ensures that with its modulo.
    louck->item_reward->SetPosition(Cells(*louck)[cell]->Position());
}

void ChristmasActivityUI::PlaySpin() {
    spin_ = CoroutineMgr::Instance().StartRoutine(RotateTo());
}

Routine ChristmasActivityUI::RotateTo() {
    EventModel& model = Model();
    float waiTime = kFirstStepSeconds;
    // Steps run on from the resting cell, last step included. To stop on the drawn cell, maxCount
    // has to leave curIndex as its remainder: 43 % 8 is 3, for cell 3.
    for (int step = model.lastIndex; step <= model.maxCount; ++step) {
        waiTime = StepSeconds(step, waiTime, model.curIndex, model.maxCount);
        MoveHighlight(step % EventModel::kCells);
        AudioMgr::Instance().PlayDynamicEffect("Christmas_Spin");
        co_await Wait::Seconds(waiTime);
    }
    // Noted first, while curIndex still belongs to this spin; the next draw overwrites it.
    model.lastIndex = model.curIndex;
    Ctrl().FinishSpin();
    UpdateSpinBtnState();
    SetBtnSpin(true);
}

void ChristmasActivityUI::UpdateTask() {
    const std::vector<ChristmasTaskVO>& rows = EventModel::GetChristmasTaskVVoList();
    const auto items = Tasks(*task);
    for (int index = 0; index < std::min(std::ssize(items), std::ssize(rows)); ++index) {
        com_longtaskItem& item = *items[index];
        const int target = rows[index].passLevel;
        // The clamp keeps the text and the bar within the goal: level 30 against a goal of 20
        // shows 20/20 and a full bar. The goal must be above zero, as it is the divisor below.
        const int reached = std::clamp(BattleData::MaxLevel(), 0, target);
        item.rewardNum->SetText(Format("x{0}", rows[index].reward));
        item.progressText->SetText(Format("Pass Stage {0}", target));
        item.imgText->SetText(Format("{0}/{1}", reached, target));
        item.jindu->SetFillAmount(static_cast<float>(reached) / static_cast<float>(target));
        // The state number is used directly as a page index, so the values of CheckTaskState and
        // the order of the button's pages must stay in step.
        item.btn_get->getState->SetSelectedIndex(ChristmasActivityUICtrl::CheckTaskState(index));
    }
}

}  // namespace tarvexo
