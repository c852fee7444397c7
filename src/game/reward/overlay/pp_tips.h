// The overlay above all screens: the countdown before an interstitial, the panels that say how far the player is from
// redeeming, and the effects that greet a reward popup. It sits on "window/Canvas" for the whole run.
#pragma once

#include <string>
#include <string_view>

#include "game/reward/overlay/showing_interval.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class FieldList;
class ParticleSystem;

class PPTips final : public Component {
public:
    static void Describe(FieldList& fields);
    // The scene's overlay; throws when there is none.
    static PPTips& Instance() { return *instance; }

    // For the close button of a reward popup: every third call may lead to an interstitial.
    void Interstital();
    // The countdown and an interstitial, if the cool-down has passed.
    void OtherInterstital();
    // Starts the cool-down now.
    void ResetTime();

    // The cash-card panel.
    void Open();
    void close();
    void ppOpenTip();
    // The panel about the active days that redeeming diamonds needs.
    void OpenDiaTip();
    void closeDiaTip();
    void DiaOpenTip();
    // The window that says how to earn active days.
    void OpenTip();
    void CloseTip();

    // Replays the effects of a reward popup.
    void SetEffects();
    void PlaySwanEffect(bool play);

private:
    void OnCreated() override { instance = this; }

    bool IsCoolDownOver();
    void StartCountdown();
    void CountDown();
    void ShowPanel(std::string_view name, bool isShown);
    void SetText(std::string_view path, std::string text);
    void SetTip();
    void DiaTip();

    static inline Handle<PPTips> instance;

    ShowingInterval interstitialInterval_;
    int countdown_ = 0;  // 0 unless it is running
    Handle<ParticleSystem> swanEffect;
    Handle<SceneObject> swanEffectGo;
};

}  // namespace tarvexo
