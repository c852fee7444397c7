/*
 * Reads the login reply and the server info through two models looked up at init, and turns login,
 * connection and server messages into flags, stored balances and further events. The getters go
 * back to the models at each call, so they follow a new reply without any refresh. Balance
 * messages write into the info model's own blocks. The second controller, ZqLoginInfoCtrl, keeps
 * only a static connection flag, driven by the same login and disconnect events.
 */
#include "game/reward/core/zq_global_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/event/app_msg.h"
#include "framework/net/ws_net_dispatcher.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/login_messages.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "game/app/session/tarvex_global.h"
#include "game/reward/core/zq_log.h"

namespace tarvexo {
namespace {

// What idp() returns until the server has sent a basic block.
constexpr double kDefaultIdp = 100;

// The lookup goes by type name, and the cast gives null when the model found there has another
// type.
template <class Model>
Model* FindModel() {
    return dynamic_cast<Model*>(ModuleMgr::Instance().GetModel(TypeName<Model>()));
}

// The pointer leads into the optional itself, so writes through it change the model. It must not
// be kept beyond a reset or replacement of the block.
template <class Block>
Block* OrNull(std::optional<Block>& block) {
    return block ? &*block : nullptr;
}

}  // namespace

// The models are looked up only here, so they must be registered before this controller starts.
// One that is null now stays null for it, and the getters then fall back to their defaults.
void ZqGlobalCtrl::OnInit() {
    instance = this;
    loginModel = FindModel<LoginModel>();
    infoModel = FindModel<InfoModel>();
}

void ZqGlobalCtrl::AddListener() {
    AppDispatcher& app = AppDispatcher::Instance();
    Listen(app, AppMsg::System_ConfigInitComplete, {this, &ZqGlobalCtrl::CheckNewServerDay});
    Listen(app, AppMsg::WebSocketServer_Disconnect, {this, &ZqGlobalCtrl::OnDisconnect});
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &ZqGlobalCtrl::OnLoginSuccess});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &ZqGlobalCtrl::OnLoginSuccess});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &ZqGlobalCtrl::OnGameStart});
    Listen(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange, {this, &ZqGlobalCtrl::AnnounceGiftSwitch});
    // The controller also hears its own announcement, which is how the virtual UpdateUI_GiftSwitch
    // hook gets called.
    Listen(UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_GiftSwitch, {this, &ZqGlobalCtrl::UpdateUI_GiftSwitch});
}

void ZqGlobalCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_reg_login::kName, {this, &ZqGlobalCtrl::On_S2C_reg_login});
    Listen(wsNetDispatcher, S2C_update_spec_coin::kName, {this, &ZqGlobalCtrl::On_S2C_update_spec_coin});
    Listen(wsNetDispatcher, S2C_update_credit::kName, {this, &ZqGlobalCtrl::On_S2C_update_credit});
    Listen(wsNetDispatcher, S2C_info::kName, {this, &ZqGlobalCtrl::On_S2C_info});
}

// `none` is static because a reference to it may leave this function. Both branches are lvalues,
// so the choice copies no login data.
const S2C_reg_login_data& ZqGlobalCtrl::Reply() const {
    static const std::optional<S2C_reg_login_data> none;
    return OrEmpty(loginModel ? loginModel->loginData : none);
}

// Reads as off while there is no basic block.
bool ZqGlobalCtrl::giftSwitch() const {
    return basic() && basic()->gifts_switch;
}

Basic* ZqGlobalCtrl::basic() const {
    return infoModel ? OrNull(infoModel->infoData.basic) : nullptr;
}

Personal* ZqGlobalCtrl::personal() const {
    return infoModel ? OrNull(infoModel->infoData.personal) : nullptr;
}

SPEC_COIN_Basic* ZqGlobalCtrl::specCoin() const {
    return basic() ? OrNull(basic()->SPEC_COIN) : nullptr;
}

int ZqGlobalCtrl::credit() const {
    return basic() ? basic()->credit : 0;
}

double ZqGlobalCtrl::idp() const {
    return basic() ? basic()->IDP : kDefaultIdp;
}

int ZqGlobalCtrl::LoginDays() const {
    return Reply().login_days;
}

bool ZqGlobalCtrl::IsNewUser() const {
    return loginModel && loginModel->isNewUser;
}

// Points into the held reply, so fetch it again after a login instead of storing it.
const Conf* ZqGlobalCtrl::Conf() const {
    return Reply().conf ? &*Reply().conf : nullptr;
}

std::string ZqGlobalCtrl::uid() const {
    return Reply().uid;
}

std::string ZqGlobalCtrl::inviteCode() const {
    return Reply().invite_code;
}

std::string ZqGlobalCtrl::IpCountry() const {
    return Reply().ip_country;
}

// Two optional levels are unwrapped here; if the conf or its client part is missing, the value
// comes from an empty record.
int ZqGlobalCtrl::interstitialTimeInterval() const {
    return OrEmpty(OrEmpty(Reply().conf).client).interstitial_time_interval;
}

bool ZqGlobalCtrl::GetModulesConf_EnableFuns() const {
    return loginModel && loginModel->GetModulesConf_EnableFuns();
}

void ZqGlobalCtrl::CheckNewServerDay() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Any difference counts as a new day, even a lower number. With 4 saved and 5 in the reply, 5
    // is saved and ServerNewDays goes out; a repeat of the event then finds 5 equal to 5 and
    // stops.
    if (prefs.LastLoginDays() == LoginDays()) return;
    // Saved before the dispatch, so listeners already read the new day.
    prefs.SetLastLoginDays(LoginDays());
    ctrlDispatcher->Dispatch(CtrlMsg::ServerNewDays);
}

void ZqGlobalCtrl::OnGameStart() {
    ZqLog::Log("[ZqGlobalCtrl] OnGameStart");
    // Set before the announcement, so that its listeners see the game as started.
    isGameStart_ = true;
    AnnounceGiftSwitch();
    TarvexGlobal::Instance().RewardUIpriority();
}

void ZqGlobalCtrl::AnnounceGiftSwitch() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_GiftSwitch, giftSwitch());
}

void ZqGlobalCtrl::OnLoginSuccess() {
    ZqLog::Log("[ZqGlobalCtrl] OnLoginSuccess");
    isLoginSuccess_ = true;
}

// Only the login flag falls; isGameStart stays true through a lost connection.
void ZqGlobalCtrl::OnDisconnect() {
    ZqLog::Log("[ZqGlobalCtrl] OnDisconnect...");
    isLoginSuccess_ = false;
}

void ZqGlobalCtrl::On_S2C_reg_login(const S2C_reg_login& message) {
    ZqLog::Log("[ZqGlobalCtrl] On_S2C_reg_login...");
    if (message.HasError()) return;
    // A reply without an offer clears an earlier one, while a reply with an error leaves it alone.
    update = message.data.update;
    // A relogin still stores the offer but does not bring up the update window again.
    if (update && !LoginCtrl::Instance().IsReLogin())
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowUpdate);
}

void ZqGlobalCtrl::On_S2C_update_spec_coin(const S2C_update_spec_coin& message) {
    // A non-null basic() also proves that infoModel is set, which the next line relies on.
    if (message.HasError() || message.data.type != SpecCoinType::kCashCard || !basic()) return;
    infoModel->EditSpecCoin().PP = message.data.spec_coin;
}

void ZqGlobalCtrl::On_S2C_update_credit(const S2C_update_credit& message) {
    if (message.HasError() || !message.hasData) return;
    ZqLog::LogFormat("[On_S2C_update_credit] {0}", message.data.credit);
    // The credit has been logged by now even if there is no block to hold it; Info_Updated goes
    // out only after a real store.
    if (!basic()) return;
    basic()->credit = message.data.credit;
    ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
}

void ZqGlobalCtrl::On_S2C_info(const S2C_info& message) {
    const auto& sent = OrEmpty(message.data.basic).SPEC_COIN;
    // Takes over the PP balance alone, and only if the message carries a card block.
    if (!message.HasError() && sent && infoModel) infoModel->EditSpecCoin().PP = sent->PP;
}

void ZqLoginInfoCtrl::OnInit() {
    instance = this;
    // The flag is static and would otherwise keep its value from an earlier instance.
    isConnected = false;
}

void ZqLoginInfoCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &ZqLoginInfoCtrl::OnLoginSuccess});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &ZqLoginInfoCtrl::OnLoginSuccess});
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, [] { ZqLog::Log("[LoginInfoCtrl] OnGameStart"); }});
    Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_Disconnect, {this, &ZqLoginInfoCtrl::OnDisconnect});
}

void ZqLoginInfoCtrl::OnLoginSuccess() {
    ZqLog::Log("[LoginInfoCtrl] OnLoginSuccess");
    isConnected = true;
}

void ZqLoginInfoCtrl::OnDisconnect() {
    ZqLog::Log("[LoginInfoCtrl] OnDisconnect...");
    isConnected = false;
}

}  // namespace tarvexo
