// The two dialogs that list what a player has yet to do for a card.
#include <algorithm>
#include <vector>

#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/reward/core/zq_config.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_log.h"
#include "game/reward/redeem/pp_card_page.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/tween.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// One task line with a tick for completion and a red frame that draws the eye to it. The frame
// stays hidden except during Blink.
class PpCardTaskItemPrefab final : public Component {
public:
    static void Describe(FieldList& fields) {
        fields.Add("redFrameImg", &PpCardTaskItemPrefab::redFrameImg)
            .Add("titleText", &PpCardTaskItemPrefab::titleText)
            .Add("statusImg", &PpCardTaskItemPrefab::statusImg);
    }

    void OnCreated() override { SetShown(redFrameImg, false); }

    void SetData(const PpCardTaskItemData& task) {
        ShowKey(titleText, task.Title);
        // Kept for IsComplete, by which the gift-card dialog finds the first task still open.
        completeStatus = task.IsComplete;
        SetShown(statusImg, completeStatus);
    }
    bool IsComplete() const { return completeStatus; }

    // Flashes the red frame and then runs endAction. Four fades of 0.2 seconds take the alpha from
    // 1 to 0 and back twice, so the action comes after about 0.8 seconds.
    void Blink(Action endAction) {
        // A second tap during a blink starts over, so that two tweens do not drive the same alpha.
        Tween::KillAllOf(*this);
        SetShown(redFrameImg, true);
        Tween::Value(*this, 1.0f, 0.0f, kFadeSeconds, [this](float alpha) { redFrameImg->SetAlpha(alpha); })
            .SetLoops(kFades, LoopMode::BackAndForth)
            .OnComplete({this, [this, endAction] {
                             // Hidden before endAction runs, because that may open another dialog
                             // on top of this one.
                             SetShown(redFrameImg, false);
                             endAction();
                         }});
    }

private:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kFades = 4;

    Handle<CanvasImage> redFrameImg;
    Handle<CanvasText> titleText;
    Handle<CanvasImage> statusImg;
    bool completeStatus = false;
};
TARVEXO_COMPONENT(PpCardTaskItemPrefab);

// The common part of both task dialogs: it shows the card's value, builds one row per configured
// task and wires the buttons. The derived class decides what the cash-out button does, and can
// look through the rows, which stand in the order shown.
class TaskDialog : public CardDialog {
public:
    static void Describe(FieldList& fields) {
        BaseDialog::Describe(fields);
        fields.Add("titleText", &TaskDialog::titleText)
            .Add("desText", &TaskDialog::desText)
            .Add("cashOutText", &TaskDialog::cashOutText)
            .Add("text_value", &TaskDialog::text_value)
            .Add("balanceBtn", &TaskDialog::balanceBtn)
            .Add("tipsBtn", &TaskDialog::tipsBtn)
            .Add("cashOutBtn", &TaskDialog::cashOutBtn)
            .Add("taskScrollView", &TaskDialog::taskScrollView)
            .Add("ppCardTaskItemPrefab", &TaskDialog::ppCardTaskItemPrefab);
    }

    void OnStart() override {
        CardDialog::OnStart();
        ShowKey(titleText, ZqLanguageKey::Task);
        ShowKey(desText, ZqLanguageKey::Delivered_in_72_hrs);
        OnClick(balanceBtn, &OpenPpCardBalance);
        OnClick(tipsBtn, {this, [this] { OpenTips(); }});
        OnClick(cashOutBtn, {this, &TaskDialog::OnCashOutBtnClick});
    }

    void SetData(const PpCardVO& card) override {
        CardDialog::SetData(card);
        ShowText(text_value, CardValueText(card));
        // View and vector are emptied together, so after a second SetData no handle in rows refers
        // to a line of the previous card.
        ClearRows(taskScrollView);
        rows.clear();
        for (const PpCardTaskItemData& task : ZqConfig::customConfig->CustomTaskListData(card)) {
            auto* row = AddRow<PpCardTaskItemPrefab>(taskScrollView, ppCardTaskItemPrefab);
            // A row that could not be made is left out of rows as well, so code that walks them
            // meets only rows that were filled.
            if (!row) continue;
            row->SetData(task);
            rows.emplace_back(row);
        }
        // Also reached when tasks exist but none of their rows could be made.
        if (rows.empty()) ZqLog::LogWarning("[PpCardTaskPrefab] task is empty");
    }

protected:
    // Runs on a tap of cashOutBtn, whose handler is bound once in OnStart.
    virtual void OnCashOutBtnClick() = 0;

    Handle<CanvasText> cashOutText;
    std::vector<Handle<PpCardTaskItemPrefab>> rows;

private:
    Handle<CanvasText> titleText;
    Handle<CanvasText> desText;
    Handle<CanvasText> text_value;
    Handle<CanvasButton> balanceBtn;
    Handle<CanvasButton> tipsBtn;
    Handle<CanvasButton> cashOutBtn;
    Handle<CanvasScrollView> taskScrollView;
    TemplatePtr ppCardTaskItemPrefab;
};

// Shows a single condition with a progress bar above the task list: active days until they are
// reached, then videos. Its cash-out button only opens the balance dialog.
class PpCardTaskPrefab final : public TaskDialog {
public:
    static void Describe(FieldList& fields) {
        TaskDialog::Describe(fields);
        fields.Add("img", &PpCardTaskPrefab::img)
            .Add("img_tip", &PpCardTaskPrefab::img_tip)
            .Add("progress", &PpCardTaskPrefab::progress)
            .Add("text_tip", &PpCardTaskPrefab::text_tip)
            .Add("text_condition", &PpCardTaskPrefab::text_condition);
    }

    void SetData(const PpCardVO& card) override {
        ShowSprite(img, IsGiftCard(card) ? PpCardPictures::kGiftCard : PpCardPictures::kCashTask);
        ShowKey(cashOutText, IsGiftCard(card) ? "Exchange" : ZqLanguageKey::Redeem);
        const int days = PreferencesMgr::Instance().AllActiveDays();
        const int videos = PreferencesMgr::Instance().AllVideo();
        // Days go before videos. With 2 of 3 days and 5 of 20 videos the player sees 2/3 days;
        // once the days are reached, the same dialog shows 5/20 videos. The ten videos per day in
        // the text are not checked here, only the day count is.
        if (days < card.activeDays) {
            ShowCondition(
                "Please complete the task first!",
                "Active <color=#FF4900>{0}/{1}</color> Days. \n*Must watch the video 10 times per active day.", days,
                card.activeDays);
        } else if (videos < card.propUseCount) {
            ShowCondition("Please complete the task third!", "</size>Watch <color=#FF4900>{0}/{1}</color> Video</size>",
                          videos, card.propUseCount);
        } else {
            // Both goals are met. The empty tip replaces any text left from an earlier card, and
            // the count may exceed the goal, as in 25/20.
            ShowCondition("", "</size>Watch <color=#FF9907>{0}/{1}</color> Video</size>", videos, card.propUseCount);
        }
        SetShown(img_tip, false);
        // The base stores the card and builds the rows. The lines above read the parameter and not
        // ppCardVo, which may still be unset or hold the previous card.
        TaskDialog::SetData(card);
    }

private:
    void OnCashOutBtnClick() override { OpenPpCardBalance(); }

    void ShowCondition(const char* tip, const char* format, int reached, int goal) {
        ShowText(text_tip, tip);
        ShowText(text_condition, Format(format, reached, goal));
        // 3 of 12 fills a quarter. A goal of 0 takes the first branch, since reached is at least
        // 0, and so avoids a division by zero; the casts keep the integer division from giving 0.
        if (progress)
            progress->fillAmount = reached >= goal ? 1 : static_cast<float>(reached) / static_cast<float>(goal);
    }

    Handle<CanvasImage> img;
    Handle<CanvasImage> img_tip;
    Handle<CanvasImage> progress;
    Handle<CanvasText> text_tip;
    Handle<CanvasText> text_condition;
};
TARVEXO_COMPONENT(PpCardTaskPrefab);

// The gift-card variant, which adds no bound fields and so uses the inherited Describe. Its button
// points the player to unfinished work, and a stock answer that arrives while it is open takes the
// player on to the next dialog.
class AmazonTaskPrefab final : public TaskDialog {
public:
    void OnStart() override {
        TaskDialog::OnStart();
        ShowKey(cashOutText, ZqLanguageKey::Redeem);
        ListenToScreens(UICtrlMsg::UpdateUI_PpCardInventoryStatus,
                        {this, &AmazonTaskPrefab::On_UpdateUI_PpCardInventoryStatus});
    }

private:
    void OnCashOutBtnClick() override {
        // Without rows there is nothing to blink, so the tap is only logged.
        if (rows.empty()) {
            ZqLog::LogError("[PpCardTaskPrefab] task list error");
            ZqLog::LogError("[PpCardTaskPrefab] get not complete task error");
            return;
        }
        const auto open = std::ranges::find_if(rows, [](const auto& row) { return !row->IsComplete(); });
        // Only the first unfinished task in list order blinks, and the tips open once the blink
        // has ended.
        if (open != rows.end()) (*open)->Blink({this, [this] { OpenTips(); }});
    }

    void On_UpdateUI_PpCardInventoryStatus(const Payload& inStock) {
        // The follow-up opens first, from the card that this dialog holds, and then the dialog
        // closes whatever the answer was. Without a card it only closes.
        if (ppCardVo) ShowStockAnswer(*ppCardVo, inStock.GetOr(false));
        OnCloseBtnClick();
    }
};
TARVEXO_COMPONENT(AmazonTaskPrefab);

}  // namespace
}  // namespace tarvexo
