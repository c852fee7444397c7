// The UI packages: the binder of each, and those that are loaded at start-up for all screens to share.
#include "framework/ui/ui_mgr.h"
#include "launcher/app_register.h"

// + include C501_invite
#include "ui/C501_invite.h"
// + include C502_wakeUp
#include "ui/C502_wakeUp.h"
// + include C503_redeem
#include "ui/C503_redeem.h"
// + include C504_raffle
#include "ui/C504_raffle.h"
// + include C505_tips
#include "ui/C505_tips.h"
// + include C506_rewardAni
#include "ui/C506_rewardAni.h"
// + include CS601_taskAchievements
#include "ui/CS601_taskAchievements.h"
// + include CS602_rateUs
#include "ui/CS602_rateUs.h"
#include "ui/CS603_gameWindows.h"
// + include CS604_checkIn
#include "ui/CS604_checkIn.h"
// + include CS605_congratulation
#include "ui/CS605_congratulation.h"
// + include CS606_sprintActivity
#include "ui/CS606_sprintActivity.h"
// + include CS607_broadcast
#include "ui/CS607_broadcast.h"
#include "ui/CS608_loading.h"
// + include CS609_basicInfo
#include "ui/CS609_basicInfo.h"
// + include G001_main
#include "ui/G001_main.h"
// + include G002_career
#include "ui/G002_career.h"
// + include G003_battle
#include "ui/G003_battle.h"
// + include G004_battleover
#include "ui/G004_battleover.h"
// + include G008_dailychallenge
#include "ui/G008_dailychallenge.h"
// + include G009_luckyspin
#include "ui/G009_luckyspin.h"
// + include G018_PPCard
#include "ui/G018_PPCard.h"
// + include G101_career
#include "ui/G101_career.h"
// + include G102_skin
#include "ui/G102_skin.h"
// + include G103_rank
#include "ui/G103_rank.h"
// + include G104_battle
#include "ui/G104_battle.h"
// + include G107_help
#include "ui/G107_help.h"
// + include G109_offlinegift
#include "ui/G109_offlinegift.h"
// + include G110_gameguidance
#include "ui/G110_gameguidance.h"
// + include G111_loginbonus
#include "ui/G111_loginbonus.h"
// + include G112_offerwall
#include "ui/G112_offerwall.h"
// + include G114_leveltra
#include "ui/G114_leveltra.h"
#include "ui/G115_privacyNotice.h"
// + include G505_tips
#include "ui/G505_tips.h"
// + include ZQ159_Slot
#include "ui/ZQ159_Slot.h"
// + include ZQ302_dailySignIn
#include "ui/ZQ302_dailySignIn.h"
// + include ZQ507_commonMask
#include "ui/ZQ507_commonMask.h"
// + include ZQ510_ChristmasActivity
#include "ui/ZQ510_ChristmasActivity.h"
// + include ZQ511_NewTips
#include "ui/ZQ511_NewTips.h"
// + include ZQ512_combo
#include "ui/ZQ512_combo.h"
// + include ZQ666_PaypalByTimer
#include "ui/ZQ666_PaypalByTimer.h"
// + include ZQ667_AWSRedeem
#include "ui/ZQ667_AWSRedeem.h"

namespace tarvexo {

void UIMgrRegister::AutoRegisterBinder() {
    // + ZQ667_AWSRedeemBinder
    ZQ667_AWSRedeem::ZQ667_AWSRedeemBinder::BindAll();
    // + ZQ666_PaypalByTimerBinder
    ZQ666_PaypalByTimer::ZQ666_PaypalByTimerBinder::BindAll();
    // + ZQ512_comboBinder
    ZQ512_combo::ZQ512_comboBinder::BindAll();
    // + ZQ510_ChristmasActivityBinder
    ZQ510_ChristmasActivity::ZQ510_ChristmasActivityBinder::BindAll();
    // + G505_tipsBinder
    G505_tips::G505_tipsBinder::BindAll();
    G115_privacyNotice::G115_privacyNoticeBinder::BindAll();
    // + G114_leveltraBinder
    G114_leveltra::G114_leveltraBinder::BindAll();
    // + G112_offerwallBinder
    G112_offerwall::G112_offerwallBinder::BindAll();
    // + G111_loginbonusBinder
    G111_loginbonus::G111_loginbonusBinder::BindAll();
    // + G110_gameguidanceBinder
    G110_gameguidance::G110_gameguidanceBinder::BindAll();
    // + G109_offlinegiftBinder
    G109_offlinegift::G109_offlinegiftBinder::BindAll();
    // + G107_helpBinder
    G107_help::G107_helpBinder::BindAll();
    // + G104_battleBinder
    G104_battle::G104_battleBinder::BindAll();
    // + G103_rankBinder
    G103_rank::G103_rankBinder::BindAll();
    // + G102_skinBinder
    G102_skin::G102_skinBinder::BindAll();
    // + G101_careerBinder
    G101_career::G101_careerBinder::BindAll();
    // + G018_PPCardBinder
    G018_PPCard::G018_PPCardBinder::BindAll();
    // + G009_luckyspinBinder
    G009_luckyspin::G009_luckyspinBinder::BindAll();
    // + G008_dailychallengeBinder
    G008_dailychallenge::G008_dailychallengeBinder::BindAll();
    // + G004_battleoverBinder
    G004_battleover::G004_battleoverBinder::BindAll();
    // + G003_battleBinder
    G003_battle::G003_battleBinder::BindAll();
    // + G002_careerBinder
    G002_career::G002_careerBinder::BindAll();
    // + G001_mainBinder
    G001_main::G001_mainBinder::BindAll();
    // + ZQ511_NewTipsBinder
    ZQ511_NewTips::ZQ511_NewTipsBinder::BindAll();
    // + ZQ507_commonMaskBinder
    ZQ507_commonMask::ZQ507_commonMaskBinder::BindAll();
    // + ZQ302_dailySignInBinder
    ZQ302_dailySignIn::ZQ302_dailySignInBinder::BindAll();
    // + ZQ159_SlotBinder
    ZQ159_Slot::ZQ159_SlotBinder::BindAll();
    // + CS609_basicInfoBinder
    CS609_basicInfo::CS609_basicInfoBinder::BindAll();
    CS608_loading::CS608_loadingBinder::BindAll();
    // + CS607_broadcastBinder
    CS607_broadcast::CS607_broadcastBinder::BindAll();
    // + CS606_sprintActivityBinder
    CS606_sprintActivity::CS606_sprintActivityBinder::BindAll();
    // + CS605_congratulationBinder
    CS605_congratulation::CS605_congratulationBinder::BindAll();
    // + CS604_checkInBinder
    CS604_checkIn::CS604_checkInBinder::BindAll();
    CS603_gameWindows::CS603_gameWindowsBinder::BindAll();
    // + CS602_rateUsBinder
    CS602_rateUs::CS602_rateUsBinder::BindAll();
    // + CS601_taskAchievementsBinder
    CS601_taskAchievements::CS601_taskAchievementsBinder::BindAll();
    // + C506_rewardAniBinder
    C506_rewardAni::C506_rewardAniBinder::BindAll();
    // + C505_tipsBinder
    C505_tips::C505_tipsBinder::BindAll();
    // + C504_raffleBinder
    C504_raffle::C504_raffleBinder::BindAll();
    // + C503_redeemBinder
    C503_redeem::C503_redeemBinder::BindAll();
    // + C502_wakeUpBinder
    C502_wakeUp::C502_wakeUpBinder::BindAll();
    // + C501_inviteBinder
    C501_invite::C501_inviteBinder::BindAll();
}

void UIMgrRegister::AutoRegisterCommonPackage() {
    for (const char* package : {"A000_common", "A001_commonModule", "A002_bigBackground", "A003_offerwall"}) {
        UIMgr::Instance().RegisterCommonPackage(package);
    }
}

}  // namespace tarvexo
