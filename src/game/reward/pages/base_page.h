// The bases of the reward layer's pages: any page, a dialog over a dimmed backdrop, and a full-screen page with the
// back toolbar. A page announces its start and its end, and has a say in whether the banner advertisement stays.
#pragma once

#include <string_view>
#include <vector>

#include "game/reward/pages/page_widgets.h"

namespace tarvexo {

class BackToolbar;

class BasePage : public ListeningComponent {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    void OnDestroyed() override;
    void OnQuit() override { isQuitting_ = true; }

    void PushBannerAdStatusPage();
    // Takes the top entry, whichever page pushed it.
    void PopBannerAdStatusPage();
    // Hides the banner unless the top page allows it; never shows it.
    static void RefreshBannerAdStatus();

    bool isShowBannerAd = false;
    // Runs once, when the page is destroyed.
    Action pageCloseAction;
    // One entry for each started page, the topmost last.
    static inline std::vector<bool> bottomBannerAdShowStatuses;

protected:
    // The page ends with the program, and the services that it would call are gone.
    bool IsQuitting() const { return isQuitting_; }
    void RunCloseAction();

private:
    bool isQuitting_ = false;
};

// A template that needs no more than a way to close uses this class itself.
class BaseDialog : public BasePage {
public:
    static void Describe(FieldList& fields);

    void OnCreated() override;

    // Adds the backdrop. A dialog with exactly one child also pops that child up.
    void ShowBg();
    void PlayOpenAni();
    virtual void OnCloseBtnClick();

protected:
    // The page's start and the backdrop.
    void StartDialog();
    void CloseOn(const Handle<CanvasButton>& button);

private:
    Handle<CanvasButton> closeBtn;
    Handle<SceneObject> aniTransform;
};

// A dialog that its OK button closes.
class OkDialog : public BaseDialog {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;

protected:
    Handle<CanvasButton> okBtn;
};

class BasePrefab : public BasePage {
public:
    void ShowToolbar();
    void SetTitle(std::string_view title);
    void SetCoins(int coins);
    void SetPpCardValues(float values);
    void Finish();

private:
    Handle<BackToolbar> _backToolbar;
};

}  // namespace tarvexo
