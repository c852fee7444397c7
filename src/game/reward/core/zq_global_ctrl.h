// The reward layer's window on the login reply and the server info. Every value has a default for as long as its
// source is missing. It also announces a new server day and keeps the held balances in step with the server.
#pragma once

#include <optional>
#include <string>

#include "framework/core/app/base_ctrl.h"
#include "game/app/protocol/records/login_records.h"

namespace tarvexo {

class InfoModel;
class LoginModel;
struct S2C_info;
struct S2C_reg_login;
struct S2C_update_credit;
struct S2C_update_spec_coin;

class ZqGlobalCtrl : public BaseCtrl {
public:
    // Throws when there is none.
    static ZqGlobalCtrl& Instance() { return *instance; }
    static ZqGlobalCtrl* TryInstance() { return instance.Get(); }

    bool giftSwitch() const;
    // The live blocks; null when the server has sent none.
    Basic* basic() const;
    Personal* personal() const;
    // The card balances inside `basic`, or null.
    SPEC_COIN_Basic* specCoin() const;
    int credit() const;
    double idp() const;

    int LoginDays() const;
    bool IsNewUser() const;
    const tarvexo::Conf* Conf() const;
    std::string uid() const;
    std::string inviteCode() const;
    std::string IpCountry() const;
    int interstitialTimeInterval() const;
    bool GetModulesConf_EnableFuns() const;

    bool isLoginSuccess() const { return isLoginSuccess_; }
    // From the first CtrlMsg::Game_Start to the end of the run.
    bool isGameStart() const { return isGameStart_; }

    // The application update that the last login reply offered.
    static inline std::optional<Update> update;

protected:
    virtual void UpdateUI_GiftSwitch(const Payload& /*msgData*/) {}

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    const S2C_reg_login_data& Reply() const;
    void CheckNewServerDay();
    void OnGameStart();
    void AnnounceGiftSwitch();
    void OnLoginSuccess();
    void OnDisconnect();
    void On_S2C_reg_login(const S2C_reg_login& message);
    void On_S2C_update_spec_coin(const S2C_update_spec_coin& message);
    void On_S2C_update_credit(const S2C_update_credit& message);
    void On_S2C_info(const S2C_info& message);

    static inline Handle<ZqGlobalCtrl> instance;

    Handle<LoginModel> loginModel;
    Handle<InfoModel> infoModel;
    bool isLoginSuccess_ = false;
    bool isGameStart_ = false;
};

// Knows whether the game is logged in right now.
class ZqLoginInfoCtrl final : public BaseCtrl {
public:
    static ZqLoginInfoCtrl& Instance() { return *instance; }

    static inline bool isConnected = false;

private:
    void OnInit() override;
    void AddListener() override;
    void OnLoginSuccess();
    void OnDisconnect();

    static inline Handle<ZqLoginInfoCtrl> instance;
};

}  // namespace tarvexo
