// The template paths of the reward layer's pages, for ZqUIToolCtrl::OpenPrefab.
#pragma once

namespace tarvexo {

// Gathers the page template paths as compile-time strings, so that callers pass a constant instead
// of a literal. ZqUIToolCtrl hands such a path to Resources::Load, so a string that matches no
// template still compiles and shows up at run time, as a logged error and a null page. The paths
// carry no file extension. Most names repeat the last part of their path, but nothing checks that
// the two agree.
struct ZqPrefabPathConst {
    static constexpr const char* ZqCanvas = "Prefab/Common/ZqCanvas";
    // InitZqRootUI loads this one itself and places it under the canvas, because OpenPrefab
    // refuses to work until the root made from it exists.
    static constexpr const char* ZqRootUI = "Prefab/Common/ZqRootUI";
    static constexpr const char* BasePrefab = "Prefab/Common/BasePrefab";
    static constexpr const char* BaseDialog = "Prefab/Common/BaseDialog";

    static constexpr const char* GiftCardRedeemPrefab = "Prefab/GpCard/GiftCardRedeemPrefab";
    // Opened through Open<GiftCardRewardPrefab>, so the template must carry a component of that
    // type, or the caller gets null although the page has been made.
    static constexpr const char* GiftCardRewardPrefab = "Prefab/GpCard/GiftCardRewardPrefab";

    static constexpr const char* PpCardRedeemPrefab = "Prefab/PpCard/PpCardRedeemPrefab";
    static constexpr const char* PpCardTaskPrefab = "Prefab/PpCard/PpCardTaskPrefab";
    static constexpr const char* PpCardConfirmInfoPrefab = "Prefab/PpCard/PpCardConfirmInfoPrefab";
    static constexpr const char* PpCardBalancePrefab = "Prefab/PpCard/PpCardBalancePrefab";
    static constexpr const char* PpCardRedeemSuccessPrefab = "Prefab/PpCard/PpCardRedeemSuccessPrefab";
    static constexpr const char* PpCardRedeemSuccessTipPrefab = "Prefab/PpCard/PpCardRedeemSuccessTipPrefab";
    static constexpr const char* PpCardRedeemTips = "Prefab/PpCard/PpCardRedeemTips";
    // The out-of-stock dialog.
    static constexpr const char* PpCardRedeemWaitPrefab = "Prefab/PpCard/PpCardRedeemWaitPrefab";
    static constexpr const char* PpCardTipsPrefab = "Prefab/PpCard/PpCardTipsPrefab";

    static constexpr const char* SettingsPrefab = "Prefab/Settings/SettingsPrefab";
    static constexpr const char* HelpPrefab = "Prefab/Settings/HelpPrefab";
    static constexpr const char* GiftBalancePrefab = "Prefab/Settings/Balance/GiftBalancePrefab";
    static constexpr const char* RateUsPrefab = "Prefab/RateUs/RateUsPrefab";
    static constexpr const char* RateUsFeedbackPrefab = "Prefab/RateUs/RateUsFeedbackPrefab";
    static constexpr const char* RateUsRateNowPrefab = "Prefab/RateUs/RateUsRateNowPrefab";
    static constexpr const char* AdLoadingPrefab = "Prefab/Ads/AdLoadingPrefab";
    // HideTestBanner finds the banner by this template's object name, so a rename here has to be
    // matched in kTestBannerName.
    static constexpr const char* TestBannerAdPrefab = "Prefab/Ads/TestBannerAdPrefab";
    static constexpr const char* TestInterstitialAdPrefab = "Prefab/Ads/TestInterstitialAdPrefab";
    static constexpr const char* PrivacyNoticePrefab = "Prefab/Others/PrivacyNoticePrefab";
    static constexpr const char* NetworkTipsPrefab = "Prefab/GamePlay/NetworkTipsPrefab";

    // Here and in the next constant the name differs from the last part of the path, so look for
    // the template by the string.
    static constexpr const char* ZqPrefabInviteInvitePrefab = "Prefab/Invite/InvitePrefab";
    static constexpr const char* ZqPrefabRedeemRedeemPrefab = "Prefab/Redeem/RedeemPrefab";
    static constexpr const char* GiftItemPrefab = "Prefab/Redeem/GiftItemPrefab";
    static constexpr const char* NationListItemPrefab = "Prefab/Redeem/NationListItemPrefab";
    static constexpr const char* RedeemInputEmailPrefab = "Prefab/Redeem/RedeemInputEmailPrefab";
    static constexpr const char* RedeemSuccessPrefab = "Prefab/Redeem/RedeemSuccessPrefab";

    static constexpr const char* UpdatePrefab = "Prefab/Update/UpdatePrefab";
    static constexpr const char* TestGMToolPrefab = "Prefab/Test/TestGMToolPrefab";
};

}  // namespace tarvexo
