/*
 * Draws the task screen as nested lists and pays for a finished task once its video has been
 * watched. The view renders one section per kind in the model's TaskDic, a section renders its
 * rows, and a row's button calls back into the screen controller. The controller shows the video,
 * then reserves the stored change, starts the fly-in and dispatches ClaimTaskAchievement; the end
 * of the fly-in releases the change. The lists keep pointers to table rows, so the rows must
 * outlive both video and fly-in.
 */
#include "game/activities/tasks/task_screen.h"

#include <algorithm>
#include <memory>

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/g_ctrl.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/tasks/task_achievement_ctrl.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/startup/start_popup_queue.h"
#include "game/app/tables/task_tables.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "runtime/io/text_format.h"
#include "ui/CS601_taskAchievements.h"

namespace tarvexo {
namespace {

using CS601_taskAchievements::com_taskItem;
using CS601_taskAchievements::com_taskTree;

constexpr float kRowWidth = 522;
constexpr float kRowHeight = 126;
constexpr float kSectionTitleHeight = 95;
constexpr double kFullBar = 100;

struct TaskToggle {
    static constexpr const char* C_DAILY_TASK = "DAILY TASK";
    static constexpr const char* C_Achievement = "ACHIEVEMENT";
};

const TaskAchievementConfigModel& Model() {
    return ModuleMgr::Model<TaskAchievementConfigModel>();
}

// The change is reserved with the claim and leaves at the end of the fly-in.
void PayDiamonds(const ZQTaskVO& task) {
    CommonGlobal& common = CommonGlobal::Instance();
    // Runs twice with the same arguments, first under Reserving and then under Releasing, so both
    // passes describe the same change. The capture refers to the table row itself and not to the
    // parameter, so it stays usable after this function has returned.
    const auto send = [&task] { PreferencesMgr::Instance().SaveCredit(task.reward, task, "reward"); };
    // Shared, because the callback that releases the change runs after this function has returned.
    auto reserved = std::make_shared<ReservedChanges>();
    {
        // The inner braces end the guard right after the call, so nothing later in the function is
        // reserved by accident.
        const PreferencesMgr::Reserving reserving(*reserved);
        send();
    }
    const auto pay = [send, reserved] {
        {
            const PreferencesMgr::Releasing releasing(*reserved);
            send();
        }
        CommonConst::RewardUIIsNeedMask = true;
    };
    // With 200 diamonds and a reward of 50, the counter runs from 200 to 250.
    common.ShowRewardAni(RewardType::diamond, common.Diamonds(), common.Diamonds() + task.reward, {&common, pay});
}

void PayCashCard(const ZQTaskVO& task) {
    CommonGlobal& common = CommonGlobal::Instance();
    // Converted once, so that the saved change, the animation and the held balance all use the
    // same float.
    const auto amount = static_cast<float>(task.rewardPapal);
    const auto send = [&task, amount] {
        return PreferencesMgr::Instance().SavePPSpecCoin(amount, task, "rewardPapal");
    };
    auto reserved = std::make_shared<ReservedChanges>();
    {
        const PreferencesMgr::Reserving reserving(*reserved);
        send();
    }
    const auto pay = [send, reserved, amount] {
        const PreferencesMgr::Releasing releasing(*reserved);
        // The held balance grows only if the released save reports success. The result of the
        // earlier, reserving call is ignored, since nothing is paid at that point.
        if (send()) GpCardCtrl::Instance().AddToHeldBalance(amount);
        CommonConst::RewardUIIsNeedMask = true;
    };
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // Read before `pay` can add the amount, so the animation starts from the old balance and ends
    // at the new one.
    const float balance = GpCardCtrl::Instance().CurReward();
    common.ShowRewardAni(RewardType::cash, balance, balance + amount, battle.paypalPos, battle.paypalText,
                         battle.paypalObject, "GetDiamond", {&common, pay});
}

// One row; its data is a `const ZQTaskVO*`.
class TaskItemGCtrl final : public GCtrl<com_taskItem> {
public:
    using GCtrl::GCtrl;

private:
    // The type must match what RenderTask passes to SetData, which is the pointer and not the row.
    const ZQTaskVO& taskConfig() const { return *mData.Get<const ZQTaskVO*>(); }

    void OnBind() override {
        auto* screen = &ModuleMgr::UICtrl<TaskAchievenmentUICtrl>();
        // The handlers look the task up at the click and not at binding, so a row that has since
        // been given other data claims the task it shows now.
        ui->btn_claim->SetOnClick({this, [this, screen] { screen->DiaTaskEvent(taskConfig()); }});
        ui->btn_pp->SetOnClick({this, [this, screen] { screen->PPTaskEvent(taskConfig()); }});
    }

    void OnFreshView() override {
        const ZQTaskVO& task = taskConfig();
        ui->text_taskDescribe->SetText(task.GetName());

        // The switch is read on each refresh, and exactly one of the two claim buttons is visible.
        const bool paysCash = CommonGlobal::Instance().GiftSwitch();
        ui->btn_claim->SetVisible(!paysCash);
        ui->btn_claim->text_rewardValue->SetText(ToText(task.reward));
        ui->btn_pp->SetVisible(paysCash);
        ui->btn_pp->text_rewardValue->SetText("$" + ToText(task.rewardPapal));

        // Capped at the target: a record of 7 for a target of 5 shows 5/5 and a full bar.
        const int progress = std::min(task.GetRecord(), task.value);
        // The double constant comes first, so the division keeps its fraction: 1 of 3 gives about
        // 33.3, where whole numbers would give 0 for 1 / 3.
        ui->pb_taskProgress->SetValue(kFullBar * progress / task.value);
        ui->text_taskProgress->SetText(Format("{0}/{1}", progress, task.value));
        ui->btn_claim->SetEnabled(task.IsFinish());
        ui->btn_pp->SetEnabled(task.IsFinish());
        ui->cont_taskType->SetSelectedIndex(task.isAchieve() ? com_taskItem::Tasktype_Achievement
                                                             : com_taskItem::Tasktype_Daily);
    }
};

using TaskItemGCtrlRealize = TaskItemGCtrl;  // the item binds its own component

// One section; its data is a TaskKind.
class TaskListGCtrl final : public GCtrl<com_taskTree> {
public:
    using GCtrl::GCtrl;

private:
    void OnBind() override { ui->list_taskList->SetItemRenderer({this, &TaskListGCtrl::RenderTask}); }
    // The row controller is looked up by widget and not by index, while the data comes from the
    // sorted taskList.
    void RenderTask(int index, Widget& item) { taskItems.Get(&item).SetData(taskList.at(index)); }

    void OnFreshView() override {
        const TaskKind kind = mData.Get<TaskKind>();
        taskList.clear();
        // The kind comes from the view's keys, which were copied from the same TaskDic, so an
        // entry is expected here.
        for (const auto& [key, row] : Model().TaskDic.at(kind)) taskList.push_back(row);
        // Finished rows move to the front, and both groups keep their table order: with B and D
        // finished, A B C D becomes B D A C.
        std::stable_partition(taskList.begin(), taskList.end(), [](const ZQTaskVO* row) { return row->IsFinish(); });

        // The list is as tall as all its rows, and the section adds its title: 3 rows give 378 for
        // the list and 473 for the section.
        const float height = kRowHeight * static_cast<float>(taskList.size());
        // taskList must be complete and sorted by now, because RenderTask reads it by index.
        ui->list_taskList->SetItemCount(static_cast<int>(taskList.size()));
        ui->list_taskList->SetSize({kRowWidth, height});
        ui->SetSize({kRowWidth, height + kSectionTitleHeight});

        const bool isDaily = kind == TaskKind::Daily;
        ui->text_title->SetText(isDaily ? TaskToggle::C_DAILY_TASK : TaskToggle::C_Achievement);
        ui->cont_taskType->SetSelectedIndex(isDaily ? com_taskTree::Tasktype_Daily
                                                    : com_taskTree::Tasktype_Achievement);
    }

    std::vector<const ZQTaskVO*> taskList;
    GCtrlTable<TaskItemGCtrl> taskItems;
};

using TaskListGCtrlRealize = TaskListGCtrl;  // the item binds its own component

}  // namespace

// The screen itself. OnOpenBefore installs the section renderer, and OnOpen then fills the list;
// the controller calls SetTaskList again when the tasks change while the screen is open.
class TaskAchievenmentUI final : public ScreenView<CS601_taskAchievements::com_taskAchievements> {
public:
    TaskAchievenmentUI() : ScreenView(UIInfo::Dialog()) {}

    void SetTaskList() {
        // The keys are rebuilt before the item count is set, because RenderSection indexes them.
        // With only achievements left there is one section; with no kind left the empty text shows
        // instead.
        keys.clear();
        for (const auto& [kind, shown] : Model().TaskDic) keys.push_back(kind);
        ui->list_taskTreeList->SetItemCount(static_cast<int>(keys.size()));
        ui->text_empty->SetVisible(keys.empty());
    }

private:
    void OnOpenBefore(const Payload&) override {
        ui->btn_close->OnClick({this, &TaskAchievenmentUI::CtrlCloseUI});
        ui->list_taskTreeList->SetItemRenderer({this, &TaskAchievenmentUI::RenderSection});
    }
    void OnOpen(const Payload&) override { SetTaskList(); }
    void RenderSection(int index, Widget& item) { taskListItems.Get(&item).SetData(keys.at(index)); }

    std::vector<TaskKind> keys;
    GCtrlTable<TaskListGCtrl> taskListItems;
};

using TaskAchievementUIRealize = TaskAchievenmentUI;  // the view binds its own package

TaskAchievenmentUICtrl::TaskAchievenmentUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenTaskAchievementUI, UICtrlMsg::C_CloseTaskAchievementUI) {}

void TaskAchievenmentUICtrl::Init() {
    // With the switch off the base Init is skipped, so the open and close messages have no effect
    // on this screen.
    if (CommonUIConfig::TaskAchievementUI) ScreenCtrl::Init();
}

void TaskAchievenmentUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::UpdataTaskAchivenmentUI, {this, &TaskAchievenmentUICtrl::UpdataTaskUI});
}

void TaskAchievenmentUICtrl::OpenInTurn() {
    const auto open = [this] {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTaskAchievementUI);
        // If the dispatch did not open the screen, for instance because its switch is off, no
        // CloseUI will follow to end the turn, so it is ended here.
        if (!IsOpen()) StartPopupQueue::Instance().EndTurn(*this);
    };
    StartPopupQueue::Instance().Add(*this, {this, open});
}

void TaskAchievenmentUICtrl::CloseUI(const Payload& args) {
    // The screen closes before its turn ends, so the next popup in the queue does not come up over
    // it.
    ScreenCtrl::CloseUI(args);
    StartPopupQueue::Instance().EndTurn(*this);
}

void TaskAchievenmentUICtrl::UpdataTaskUI() {
    if (IsOpen()) Ui()->SetTaskList();
}

void TaskAchievenmentUICtrl::DiaTaskEvent(const ZQTaskVO& task) {
    ClaimForVideo(task, &PayDiamonds);
}

void TaskAchievenmentUICtrl::PPTaskEvent(const ZQTaskVO& task) {
    ClaimForVideo(task, &PayCashCard);
}

void TaskAchievenmentUICtrl::ClaimForVideo(const ZQTaskVO& task, void (*pay)(const ZQTaskVO&)) {
    const auto claim = [this, &task, pay](bool watched) {
        // The claim state is checked again after the video, so a second video finished for the
        // same task does not pay twice.
        if (!watched || task.IsClaim()) return;
        // The task is marked claimed on the same write as its reserved change.
        const PreferencesMgr::Claim written;
        GpCardCtrl::Instance().VideoTime();
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        prefs.SetReceiveCoinTime(prefs.ReceiveCoinTime() + 1);
        // Only reserves the change and starts the fly-in. The release comes later, outside the
        // scope of `written`, while the reservation and the dispatch below both fall inside it.
        pay(task);
        ctrlDispatcher->Dispatch(CtrlMsg::ClaimTaskAchievement, &task);
    };
    ChannelMgr::Instance().ShowVideoAd({this, claim}, "Task");
}

}  // namespace tarvexo
