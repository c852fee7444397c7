// The redeem dialogs that only inform: out of stock, ordered, and the steps to a card.
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/reward/core/zq_config.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_log.h"
#include "game/reward/redeem/pp_card_page.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

class NoticeDialog : public CardDialog {
public:
    static void Describe(FieldList& fields) {
        OkDialog::Describe(fields);
        fields.Add("titleText", &NoticeDialog::titleText)
            .Add("desText", &NoticeDialog::desText)
            .Add("okText", &NoticeDialog::okText);
    }

protected:
    void StartNotice(const char* title, const char* description) {
        CardDialog::OnStart();
        ShowKey(titleText, title);
        ShowKey(desText, description);
        ShowKey(okText, ZqLanguageKey::Ok);
    }

private:
    Handle<CanvasText> titleText;
    Handle<CanvasText> desText;
    Handle<CanvasText> okText;
};

// Counts down to the server's midnight, when the stock is renewed.
class PpCardRedeemWaitPrefab final : public NoticeDialog {
public:
    static void Describe(FieldList& fields) {
        NoticeDialog::Describe(fields);
        fields.Add("timeText", &PpCardRedeemWaitPrefab::timeText);
    }

    void OnStart() override {
        StartNotice(ZqLanguageKey::Oops, ZqLanguageKey::This_gift_is_out_of_stock_today__please_come_earlier_tomorrow_);
    }

    void OnFrame() override {
        const DateTime now = DateTimeMgr::Instance().GetServerCurrDateTime();
        const double left = now.Date().AddDays(1).SecondsSince(now);
        ShowText(timeText, DateTime().AddSeconds(left).ToString("HH:mm:ss"));
    }

private:
    Handle<CanvasText> timeText;
};
TARVEXO_COMPONENT(PpCardRedeemWaitPrefab);

class PpCardRedeemSuccessPrefab final : public NoticeDialog {
public:
    void OnStart() override {
        StartNotice(ZqLanguageKey::Congratulations,
                    ZqLanguageKey::Ordered_successfully__The_gift_will_be_delivered_to_you_in_3_7_working_days_);
    }
};
TARVEXO_COMPONENT(PpCardRedeemSuccessPrefab);

class PpCardTipsItemPrefab final : public Component {
public:
    static void Describe(FieldList& fields) {
        fields.Add("titleText", &PpCardTipsItemPrefab::titleText).Add("desText", &PpCardTipsItemPrefab::desText);
    }

    void SetTitleText(const std::string& title) { ShowKey(titleText, title); }
    void SetDesText(const std::string& description) { ShowText(desText, description); }

private:
    Handle<CanvasText> titleText;
    Handle<CanvasText> desText;
};
TARVEXO_COMPONENT(PpCardTipsItemPrefab);

class PpCardTipsPrefab final : public NoticeDialog {
public:
    static void Describe(FieldList& fields) {
        NoticeDialog::Describe(fields);
        fields.Add("taskScrollView", &PpCardTipsPrefab::taskScrollView)
            .Add("taskRoundImgScrollView", &PpCardTipsPrefab::taskRoundImgScrollView)
            .Add("ppCardTipsItemPrefab", &PpCardTipsPrefab::ppCardTipsItemPrefab)
            .Add("roundItemImage", &PpCardTipsPrefab::roundItemImage)
            .Add("handleLightImg", &PpCardTipsPrefab::handleLightImg)
            .Add("redeemText", &PpCardTipsPrefab::redeemText);
    }

    void OnStart() override {
        StartNotice(ZqLanguageKey::Tips, ZqLanguageKey::Congratulations__you_can_redeem_now_);
        ShowKey(redeemText, ZqLanguageKey::Redeem);
        if (handleLightImg) PlayHandAni(handleLightImg->Object());
    }

    void SetData(const PpCardVO& card) override {
        const CustomConfig& config = *ZqConfig::customConfig;
        ClearRows(taskScrollView);
        const std::vector<PpCardTipsItemData> steps = config.CustomTipsListData(card);
        if (steps.empty()) ZqLog::LogWarning("[PpCardTipsPrefab] task is empty");
        for (const PpCardTipsItemData& step : steps) {
            if (auto* row = AddRow<PpCardTipsItemPrefab>(taskScrollView, ppCardTipsItemPrefab)) {
                row->SetTitleText(step.Title);
                row->SetDesText(step.Describe);
            }
        }

        ClearRows(taskRoundImgScrollView);
        for (const std::string& path : config.CustomTipsImagePath()) {
            if (Resources::Load<SpriteAsset>(path))
                ShowSprite(AddRow<CanvasImage>(taskRoundImgScrollView, roundItemImage), path);
        }
    }

private:
    static constexpr float kBlinkSeconds = 0.3f;

    void PlayHandAni(SceneObject& light) {
        TimerUtil::GamePlayTimer().AddLoopTimer(kBlinkSeconds, {&light, [&light, shown = false]() mutable {
                                                                    shown = !shown;
                                                                    light.SetActive(shown);
                                                                }});
    }

    Handle<CanvasScrollView> taskScrollView;
    Handle<CanvasScrollView> taskRoundImgScrollView;
    TemplatePtr ppCardTipsItemPrefab;
    TemplatePtr roundItemImage;
    Handle<CanvasImage> handleLightImg;
    Handle<CanvasText> redeemText;
};
TARVEXO_COMPONENT(PpCardTipsPrefab);

}  // namespace
}  // namespace tarvexo
