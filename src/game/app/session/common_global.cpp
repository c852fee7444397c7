/*
 * Reads balances and settings through the models and PreferencesMgr, and runs the reward
 * presentations as a chain of UI messages and callbacks. For diamonds the congratulation's
 * callback starts the fly-in, and the fly-in's callback closes the popup, runs the caller's
 * callback and pays. A screen switched off in CommonUIConfig is skipped by running its callback at
 * once, so the chain still reaches the payment. Init has to set the two model handles before the
 * readers that go through them are used.
 */
#include "game/app/session/common_global.h"

#include <cmath>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/util/unit_convert_util.h"
#include "framework/net/http/http_mgr.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/money_messages.h"
#include "game/app/protocol/social_messages.h"
#include "game/app/session/feature_links.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/ui_package.h"
#include "runtime/toolkit/widgets/loader.h"

namespace tarvexo {
namespace {

constexpr int kOfflineSeconds = 300;
constexpr int kVideosOfAnActiveDay = 10;
// Has to stay in descending order, since RedeemUSD returns the first offer that the balance
// covers.
constexpr int kRedeemOffers[] = {100, 50};
constexpr int kSmallestRedeemOffer = 1;
// Has to match the object's name in the scene exactly, suffix included, or DestroyLihe finds
// nothing.
constexpr const char* kGiftBoxName = "lihe(Clone)";

void CloseCongratulation() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationUI_Close);
}

void CloseRedeemCongratulation() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationRedeemUI_Close);
}

// The popup has no other way out than its callback, so it closes by itself when that is absent or its owner has gone.
void Congratulate(MsgId open, void (*close)(), CommonCongratulateData request) {
    if (!CommonUIConfig::CongratulationUI) return request.callback();
    // The callback is tested when the popup calls back, not when it opens, because its owner can
    // go away in between. The wrapper is unowned so that it outlives that owner and can still
    // close the popup.
    request.callback = Action::Unowned([callback = request.callback, close] { callback ? callback() : close(); });
    UICtrlDispatcher::Instance().Dispatch(open, std::move(request));
}

// The order matters to callers: the popup is closed before the callback runs, so the callback can
// open another, and the payment starts only after the callback has returned. The payment comes in
// as a callable for that reason. NextGameStartProcess goes out last.
template <class Payment>
void FinishRewardFlow(const Action& callback, Payment pay) {
    CloseCongratulation();
    callback();
    pay();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NextGameStartProcess);
}

}  // namespace

void CommonGlobal::Init() {
    infoModel = InfoModel::Instance();
    loginModel = LoginModel::Instance();
}

// Hands out the model's own data, not a copy, so a write through this reference changes what other
// readers see.
S2C_info_data& CommonGlobal::InfoData() const {
    return infoModel->infoData;
}

// OrEmpty stands in for a block that is absent, so callers can read members without a test of
// their own. The getters below nest it, one call for each level that may be missing.
const Personal& CommonGlobal::UserPersonal() const {
    return OrEmpty(InfoData().personal);
}

const S2C_reg_login_data& CommonGlobal::LoginData() const {
    return OrEmpty(loginModel->loginData);
}

const Conf& CommonGlobal::ConfData() const {
    return OrEmpty(LoginData().conf);
}

const Basic& CommonGlobal::BasicData() const {
    return OrEmpty(InfoData().basic);
}

const RedeemCash& CommonGlobal::RedeemCashConf() const {
    return OrEmpty(ConfData().redeem_cash);
}

const SPEC_COIN_Basic& CommonGlobal::SpecCoin() const {
    return OrEmpty(BasicData().SPEC_COIN);
}

std::string CommonGlobal::GetUserName() const {
    return infoModel->GetUserName();
}

int CommonGlobal::GetDayPassedSinceFirstLogin() const {
    return LoginData().login_days;
}

bool CommonGlobal::GiftSwitch() const {
    // The handle is tested first so that the answer is false, not a failed access, when this is
    // asked before Init.
    return infoModel && infoModel->GiftSwitch();
}

bool CommonGlobal::CanShowOffline() const {
    const int leftAt = PreferencesMgr::Instance().Offline_timestamp();
    // A stored time of 0 counts as no departure at all. The limit itself is not enough: 300
    // seconds away gives false, 301 gives true.
    return leftAt > 0 && DateTimeMgr::Instance().GetServerCurrTimestamp() - leftAt > kOfflineSeconds;
}

double CommonGlobal::Diamonds() const {
    return PreferencesMgr::Instance().credit;
}

std::string CommonGlobal::DiamondsString() const {
    return std::to_string(PreferencesMgr::Instance().credit);
}

double CommonGlobal::Coins() const {
    return PreferencesMgr::Instance().Coin();
}

std::string CommonGlobal::CoinsString() const {
    // The fraction is cut off, not rounded, before the unit is chosen: 1234.9 coins are converted
    // as 1234.
    return UnitConvertUtil::ConvertIntUnit(std::trunc(Coins()));
}

double CommonGlobal::Cash() const {
    // The balance is held in dollars and converted on each call: 2 dollars at a rate of 0.9 give
    // 1.8.
    return BasicData().USD * RedeemCashConf().USD_rate;
}

std::string CommonGlobal::CashString() const {
    return FormatNumber(Cash(), "f2");
}

double CommonGlobal::PP() const {
    return FloatToDouble(SpecCoin().PP);
}

std::string CommonGlobal::PPString() const {
    return FormatNumber(PP(), "f2");
}

double CommonGlobal::CASH_P() const {
    return FloatToDouble(SpecCoin().CASH_P);
}

float CommonGlobal::AWS() const {
    return SpecCoin().AWS;
}

double CommonGlobal::CreaditExchangeRate() const {
    return LoginData().gifts_credit_exchange_rate;
}

double CommonGlobal::UseRate() const {
    // Tests the same member as Symol, so the figure and the sign agree: without a currency,
    // amounts stay in dollars and show "$".
    return RedeemCashConf().currency.empty() ? 1 : RedeemCashConf().USD_rate;
}

std::string CommonGlobal::Symol() const {
    return RedeemCashConf().currency.empty() ? "$" : RedeemCashConf().currency;
}

std::string CommonGlobal::Country() const {
    return RedeemCashConf().country;
}

int CommonGlobal::RedeemUSD() const {
    for (const int offer : kRedeemOffers) {
        // At 1000 diamonds to the dollar, 60000 diamonds are worth 60, which misses 100 and
        // returns 50, while 40000 miss both and fall through to 1. That last offer is returned
        // even when the balance is worth less than a dollar, so CanRedeemCash has to be asked
        // separately.
        if (Diamonds() / CreaditExchangeRate() >= offer) return offer;
    }
    return kSmallestRedeemOffer;
}

int CommonGlobal::SpendableDiamonds() const {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    // With a credit of 500 and 200 in unanswered spends, 300 are left to spend.
    return prefs.credit - prefs.PendingChanges().PendingCreditSpends();
}

// The callback is not told the outcome. A caller that hands over goods for a spend has to look at
// the returned value, which is false both when the tip was shown and when SaveCredit refused.
bool CommonGlobal::RaiseDiamondForAlone(int diamond, const BaseVO& vo, const std::string& fileName,
                                        const Action& callback) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    bool done = false;
    if (diamond > 0) {
        prefs.SaveCredit(diamond, vo, fileName);
        done = true;
    } else if (SpendableDiamonds() > -diamond) {
        done = prefs.SaveCredit(diamond, vo, fileName);
    } else {
        ShowTips(kNoDiamondsTip);
    }
    callback();
    return done;
}

void CommonGlobal::VideoAdd() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetTodayVideo(prefs.TodayVideo() + 1);
    prefs.SetAllVideo(prefs.AllVideo() + 1);
    // Compares for equality after the count was raised, so the tenth video adds the active day and
    // the eleventh does not add it again.
    if (prefs.TodayVideo() == kVideosOfAnActiveDay) prefs.SetAllActiveDays(prefs.AllActiveDays() + 1);
}

// The two shorter forms fill in the origin, empty handles and no sound, and end in the longest
// one, which alone checks the switch and opens the screen.
void CommonGlobal::ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, Action callback) {
    ShowRewardAni(type, oldRewardNumber, newRewardNumber, glm::vec3(0), {}, {}, {}, std::move(callback));
}

void CommonGlobal::ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, glm::vec3 target,
                                 Handle<Label> textField, Action callback) {
    ShowRewardAni(type, oldRewardNumber, newRewardNumber, target, textField, {}, {}, std::move(callback));
}

void CommonGlobal::ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, glm::vec3 target,
                                 Handle<Label> textField, Handle<Widget> highestObj, std::string audio,
                                 Action callback) {
    if (!CommonUIConfig::RewardAniUI) return callback();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI,
                                          RewardTrasitionInfo{type, oldRewardNumber, newRewardNumber, target, textField,
                                                              highestObj, std::move(audio), std::move(callback)});
}

void CommonGlobal::ShowCongratulateView(std::string url, int rewardNumber, std::string rewardContent, Action callback) {
    Congratulate(UICtrlMsg::CongratulationUI_Open, &CloseCongratulation,
                 {std::move(url), rewardNumber, std::move(rewardContent), std::move(callback)});
}

void CommonGlobal::ShowCongratulateRedeemView(std::string url, int rewardNumber, std::string rewardContent,
                                              Action callback) {
    Congratulate(UICtrlMsg::CongratulationRedeemUI_Open, &CloseRedeemCongratulation,
                 {std::move(url), rewardNumber, std::move(rewardContent), std::move(callback)});
}

void CommonGlobal::ShowInterstitialCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                                    Action callback) {
    // Asked for before the popup opens, so that the ad can load while the player looks at it.
    // ShowInterstitialAd shows nothing unless a preloaded ad is there when the reward is
    // collected.
    ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
    const auto collect = [this, callback] {
        ShowInterstitialAd();
        // This choice is needed again here: collect itself is a callback, so Congratulate would
        // not see that the caller gave none and would leave the popup open.
        callback ? callback() : CloseCongratulation();
    };
    ShowCongratulateView(std::move(url), rewardNumber, std::move(rewardContent), {this, collect});
}

bool CommonGlobal::ShowInterstitialAd(const Delegate<void(bool)>& callback) {
    ChannelMgr& channel = ChannelMgr::Instance();
    // Both conditions are checked before anything is shown, and on refusal the callback hears
    // false before this returns. A result of true means only that the channel was asked; the
    // callback is then in its hands.
    if (!channel.CanShowInterstitial() || !channel.isPreLoadIntersititialAd()) {
        callback(false);
        return false;
    }
    LogUtil::Log("[CommonGlobal]ShowInterstitialAd");
    channel.ShowClosePanelInterstitialAd(callback);
    return true;
}

void CommonGlobal::ShowTips(const std::string& content) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTipsUI, content);
}

std::shared_ptr<ReservedChanges> CommonGlobal::ReserveCredit(int diamond, const BaseVO& vo, const std::string& fileName,
                                                             std::shared_ptr<ReservedChanges> reserved) {
    // A reservation passed in comes back unchanged, so calling this again for the same reward does
    // not reserve the credit twice.
    if (reserved) return reserved;
    reserved = std::make_shared<ReservedChanges>();
    // Has to be a named object that lives across SaveCredit, because the credit goes into the
    // reservation only while it exists. An amount of zero or less leaves the new reservation
    // empty.
    const PreferencesMgr::Reserving reserving(*reserved);
    if (diamond > 0) PreferencesMgr::Instance().SaveCredit(diamond, vo, fileName);
    return reserved;
}

void CommonGlobal::CongratulationToRewardAniFlow(int diamond, const BaseVO& vo, const std::string& fileName,
                                                 Action callback, std::shared_ptr<ReservedChanges> reserved) {
    // Runs long after this method has returned, so it copies the name, the callback and the shared
    // reservation. Of vo it keeps only the address: the row has to outlive the whole flow, as a
    // table's row does, and a temporary must not be passed.
    const Action pay{this, [=, this, row = &vo] {
                         // Stands in when the caller reserved nothing. It is declared before
                         // releasing, which refers to it and so has to be destroyed first.
                         ReservedChanges none;
                         const PreferencesMgr::Releasing releasing(reserved ? *reserved : none);
                         RewardAniCallback(diamond, *row, fileName, callback);
                     }};
    const auto flyIn = [this, diamond, pay] {
        // The balance is read when the fly-in starts, not when the popup opens. With 500 diamonds
        // and a reward of 20 the animation runs from 500 to 520.
        ShowRewardAni(RewardType::diamond, Diamonds(), Diamonds() + diamond, pay);
    };
    ShowCongratulateView(kDiamondPicture, diamond, kDiamondText, {this, flyIn});
}

void CommonGlobal::RewardAniCallback(int diamond, const BaseVO& vo, const std::string& fileName,
                                     const Action& callback) {
    // Capturing by reference is enough because FinishRewardFlow calls the payment before it
    // returns.
    FinishRewardFlow(callback, [&] { RaiseDiamondForAlone(diamond, vo, fileName); });
}

void CommonGlobal::PPRewardAniCallback(float pp, const Action& callback) {
    FinishRewardFlow(callback, [pp] { FeatureLinks::payCashCard(pp); });
}

void CommonGlobal::AWSRewardAniCallback(float aws, const Action& callback) {
    FinishRewardFlow(callback, [aws] { FeatureLinks::payGiftCard(aws); });
}

void CommonGlobal::DestroyLihe() {
    const SceneObject* board = Scene::Find(AppObjConst::GamePlayGoName);
    // Either object may be absent, and then nothing happens.
    if (SceneObject* giftBox = board ? board->Find(kGiftBoxName) : nullptr) giftBox->Destroy();
}

std::string CommonGlobal::GetDefaultHead() const {
    return UiPackage::ItemUrl("A000_common", CommonConst::defaultHead);
}

void CommonGlobal::GetUserHead(Loader& head) const {
    // Set first so that the default picture shows during the download, and stays when there is no
    // icon or the download brings no picture.
    head.SetUrl(GetDefaultHead());
    if (UserPersonal().icon.empty()) return;
    const auto show = [&head](const PictureRef& picture) {
        if (picture) head.SetTexture(picture);
    };
    // The loader is named as the owner because show holds a bare reference to it and the picture
    // may arrive after the loader has gone.
    HttpMgr::Instance().DownTexture(UserPersonal().icon, {&head, show});
}

bool CommonGlobal::LoginFacebookOrGoogleStatus() const {
    const bool signedIn = Channel::Current().firebaseIsLogin();
    LogUtil::LogFormat("[CommonGlobal]LoginFacebookOrGoogleStatus:{0}", signedIn);
    return signedIn;
}

void CommonGlobal::BindingMobile() const {
    if (!BindMobileStatus()) Channel::Current().accountKitTokenCheck("");
}

bool CommonGlobal::CheckCountry(const std::string& country) const {
    // An exact comparison, so the case of the letters counts.
    return FeatureLinks::ipCountry() == country;
}

void CommonGlobal::SetMusicStatus(float value) {
    // The value is switch and volume in one: 0 turns the music off, and 0.5 turns it on at half
    // volume.
    AudioMgr::Instance().SetIsOpenBGM(value != 0);
    AudioMgr::Instance().SetBgmVolume(value);
}

void CommonGlobal::SetSoundStatus(float value) {
    AudioMgr::Instance().SetIsOpenEffect(value != 0);
    // The volume of effects is set on the stage, while their switch belongs to AudioMgr.
    Stage::Instance().SetSoundVolume(value);
}

void CommonGlobal::DispatchLocalBroadcast(const std::string& msg) {
    // Fills the same record that the server's broadcasts use, so a local line needs no network and
    // can be handled as one of those.
    S2C_broadcast_data broadcast;
    broadcast.msg.def = msg;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::AddBroadcast, broadcast);
}

void CommonGlobal::SendBroadcastToSever(const std::string& msg) {
    C2S_broadcast request;
    // Only sends; showing the text on this device takes DispatchLocalBroadcast or a broadcast from
    // the server.
    request.data.msg.def = msg;
    request.Send();
}

}  // namespace tarvexo
