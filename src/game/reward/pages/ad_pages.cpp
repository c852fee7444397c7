// The page that announces an advertisement, and two stand-ins for advertisements. The stand-ins are not announced
// and take no part in the banner stack.
#include "framework/core/timer/timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/pages/base_page.h"
#include "runtime/engine/templates/fields.h"

namespace tarvexo {
namespace {

// Shows a spinner or a countdown, and closes by itself.
class AdLoadingPrefab final : public BasePage {
public:
    static void Describe(FieldList& fields) {
        BasePage::Describe(fields);
        fields.Add("showAdsText", &AdLoadingPrefab::showAdsText)
            .Add("timerText", &AdLoadingPrefab::timerText)
            .Add("loadingImg", &AdLoadingPrefab::loadingImg)
            .Add("isUseRotateAdLoading", &AdLoadingPrefab::isUseRotateAdLoading);
    }

    // Picks one of two looks from the template's flag: the spinner alone, or the caption with the
    // number. Their texts follow in OnStart.
    void OnCreated() override {
        SetShown(loadingImg, isUseRotateAdLoading);
        SetShown(showAdsText, !isUseRotateAdLoading);
        SetShown(timerText, !isUseRotateAdLoading);
    }

    void OnStart() override {
        BasePage::OnStart();
        Timer& timers = TimerUtil::GamePlayTimer();
        if (isUseRotateAdLoading) {
            // The spinner has no ticks to show, so a single timer of 3 * 0.5 = 1.5 seconds ends
            // the page, as long as the countdown takes.
            timers.AddTimer(kTicks * kTickSeconds, {this, [this] { Object().Destroy(); }});
            return;
        }
        ShowKey(showAdsText, ZqLanguageKey::Show_Ads);
        ShowText(timerText, std::to_string(kTicks));
        timers.AddRepeatTimer(kTicks, kTickSeconds, {this, &AdLoadingPrefab::Tick});
    }

private:
    static constexpr int kTicks = 3;
    static constexpr float kTickSeconds = 0.5f;

    // repeatCount is the number of ticks still to come: the label starts at 3 and falls with each
    // tick, and the page goes when none is left.
    void Tick(const TimerInfo& timer) {
        ShowText(timerText, std::to_string(timer.repeatCount));
        if (timer.repeatCount == 0) Object().Destroy();
    }

    Handle<CanvasText> showAdsText;
    Handle<CanvasText> timerText;
    Handle<CanvasImage> loadingImg;
    bool isUseRotateAdLoading = false;
};
TARVEXO_COMPONENT(AdLoadingPrefab);

class TestBannerAdPrefab final : public BasePage {
public:
    // Start and end are emptied together. The base pushes a banner entry at the start and pops one
    // at the end, so dropping only one would upset the entries of other pages.
    void OnStart() override {}
    void OnDestroyed() override {}
};
TARVEXO_COMPONENT(TestBannerAdPrefab);

class TestInterstitialAdPrefab final : public BasePage {
public:
    static void Describe(FieldList& fields) { fields.Add("closeBtn", &TestInterstitialAdPrefab::closeBtn); }

    void OnStart() override {
        OnClick(closeBtn, {this, [this] { Object().Destroy(); }});
    }
    // Runs the caller's pageCloseAction without the base's pop, since OnStart pushed no banner
    // entry.
    void OnDestroyed() override { RunCloseAction(); }

private:
    Handle<CanvasButton> closeBtn;
};
TARVEXO_COMPONENT(TestInterstitialAdPrefab);

}  // namespace
}  // namespace tarvexo
