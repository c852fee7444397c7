// The seven-day sign-in, which the game books itself in the player record: `todayIsSignIn` says that one is pending,
// `signInDays` how many of this week are taken. A pending one shows at the start, after the other start-up popups.
#pragma once

#include <optional>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/protocol/records/login_records.h"

namespace tarvexo {

class SignInUI;
struct S2C_daily_sign_in;

class SignInModel final : public BaseModel {
public:
    static constexpr int kDays = 7;

    // `day` counts from 1. Cash is for the cash card, and only while the gift switch is on.
    static bool PaysCash(int day);

    bool canSignIn() const { return dailySignInConf.has_value(); }
    bool HasDoubleReward() const;
    // Replaces the server's amounts with those of the table CheckInDaily.
    void TakeTableAmounts();

    std::optional<DailySignInConf> dailySignInConf;
};

class SignInUICtrl final : public ScreenCtrl<SignInUI> {
public:
    SignInUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;
    // The claim. Does nothing unless a sign-in is pending.
    void NormalSignIn();
    // The claim itself: today's amount, paid once.
    void RequestDailySignIn();
    // Has the server book and pay the sign-in instead.
    void Old_RequestDailySignIn(bool extra);

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnGameStart();
    void UpdateUI();
    void PayCash(int dollars);
    void PayDiamonds(int diamonds);
    void OnS2CDailySignInResp(const S2C_daily_sign_in& message);

    int award = 0;  // what the server has paid
};

}  // namespace tarvexo
