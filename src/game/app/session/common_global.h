// Where screens read the player's money and the server's switches, and start the shared reward presentations. It
// holds no money itself: every value is read from its source when asked for, and a block that the server has not
// sent reads as empty. Values are available from CtrlMsg::Preferences_Inited on; the presentations at any time.
#pragma once

#include <memory>
#include <string>

#include "framework/core/app/singleton.h"
#include "game/app/protocol/records/login_records.h"
#include "game/app/session/reward_records.h"

namespace tarvexo {

struct BaseVO;
class ReservedChanges;
class InfoModel;
class Loader;
class LoginModel;

class CommonGlobal final : public Singleton<CommonGlobal> {
public:
    static constexpr const char* kNoDiamondsTip = "No Enough Diamonds!";
    static constexpr const char* kDiamondPicture = "congreatulation_diamond";
    static constexpr const char* kDiamondText = "You've got {0} Diamonds";

    void Init();

    S2C_info_data& InfoData() const;
    const Personal& UserPersonal() const;
    const S2C_reg_login_data& LoginData() const;
    const Conf& ConfData() const;
    std::string GetUserName() const;
    int GetDayPassedSinceFirstLogin() const;
    bool GiftSwitch() const;
    int GiftSwitchInt() const { return GiftSwitch() ? 1 : 0; }
    // Whether the player has been away long enough for offline income.
    bool CanShowOffline() const;

    // Balances.
    double Diamonds() const;
    std::string DiamondsString() const;
    double Coins() const;
    std::string CoinsString() const;
    double Cash() const;  // in the player's currency
    std::string CashString() const;
    double PP() const;  // the cash card
    std::string PPString() const;
    double CASH_P() const;
    float AWS() const;  // the gift card

    // Turning diamonds into cash.
    double CreaditExchangeRate() const;  // diamonds to the dollar
    double UseRate() const;              // the player's currency to the dollar
    std::string Symol() const;
    std::string Country() const;
    bool CanRedeemCash() const { return Diamonds() >= CreaditExchangeRate(); }
    int RedeemUSD() const;  // the offer in dollars: 1, 50 or 100
    double RedeemCashNumber() const { return RedeemUSD() * UseRate(); }
    double RedeemCashConsumeDiamonds() const { return RedeemUSD() * CreaditExchangeRate(); }

    // The diamonds that may still be spent: the server's balance less the spends that it has not answered yet, so that
    // two purchases made before the first answer cannot both count on the same diamonds.
    int SpendableDiamonds() const;
    // Credits a positive amount or spends a negative one, citing the table cell that justifies it. A spend needs a
    // spendable balance above its cost and a request that leaves; otherwise the result is false. `callback` runs
    // either way.
    bool RaiseDiamondForAlone(int diamond, const BaseVO& vo, const std::string& fileName, const Action& callback = {});
    // Counts one rewarded video.
    void VideoAdd();

    // When the screen is switched off, each of these only runs `callback`.
    void ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, Action callback = {});
    void ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, glm::vec3 target,
                       Handle<Label> textField, Action callback = {});
    void ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, glm::vec3 target,
                       Handle<Label> textField, Handle<Widget> highestObj, std::string audio, Action callback = {});
    // Without a callback the popup's button just closes it; a callback must close the popup itself.
    void ShowCongratulateView(std::string url, int rewardNumber, std::string rewardContent, Action callback = {});
    void ShowCongratulateRedeemView(std::string url, int rewardNumber, std::string rewardContent, Action callback = {});
    void ShowInterstitialCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                          Action callback = {});
    // False, and `callback` with false, when none may or can be shown now.
    bool ShowInterstitialAd(const Delegate<void(bool)>& callback = {});
    void ShowTips(const std::string& content);

    // Congratulation, then fly-in, then RewardAniCallback. The payment does not depend on `callback`'s owner. A caller
    // that marks its claim before passes the credit reserved with it (ReserveCredit), which the payment releases.
    void CongratulationToRewardAniFlow(int diamond, const BaseVO& vo, const std::string& fileName, Action callback = {},
                                       std::shared_ptr<ReservedChanges> reserved = {});
    // `reserved`, or else a new reservation of the credit that the flows pay (PreferencesMgr::Reserving).
    static std::shared_ptr<ReservedChanges> ReserveCredit(int diamond, const BaseVO& vo, const std::string& fileName,
                                                          std::shared_ptr<ReservedChanges> reserved = {});
    // The end of a fly-in: closes the congratulation, runs `callback`, pays, and moves the start-up popups on.
    void RewardAniCallback(int diamond, const BaseVO& vo, const std::string& fileName, const Action& callback = {});
    void PPRewardAniCallback(float pp, const Action& callback = {});
    void AWSRewardAniCallback(float aws, const Action& callback = {});

    // Removes the gift box that floats over the board, if there is one.
    void DestroyLihe();

    // The player's account and settings.
    std::string GetDefaultHead() const;
    void GetUserHead(Loader& head) const;
    bool LoginFacebookOrGoogleStatus() const;
    bool BindMobileStatus() const { return !UserPersonal().mobile.empty(); }
    void BindingMobile() const;
    bool CheckCountry(const std::string& country) const;
    void SetMusicStatus(float value);
    void SetSoundStatus(float value);

    void DispatchLocalBroadcast(const std::string& msg);
    void SendBroadcastToSever(const std::string& msg);

    // Working values of the flop card.
    int CardNum = 0;
    float card1 = 0;
    float card2 = 0;
    float card3 = 0;
    float card4 = 0;
    bool CardUI = false;

private:
    const Basic& BasicData() const;
    const RedeemCash& RedeemCashConf() const;
    const SPEC_COIN_Basic& SpecCoin() const;

    Handle<InfoModel> infoModel;
    Handle<LoginModel> loginModel;
};

}  // namespace tarvexo
