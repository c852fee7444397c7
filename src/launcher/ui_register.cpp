// The UI packages: the binder of each, and those that are loaded at start-up for all screens to share.
#include "framework/ui/ui_mgr.h"
#include "launcher/app_register.h"
#include "ui/C501_invite.h"
#include "ui/C502_wakeUp.h"
#include "ui/C503_redeem.h"
#include "ui/C504_raffle.h"
#include "ui/C505_tips.h"
#include "ui/C506_rewardAni.h"
#include "ui/CS601_taskAchievements.h"
#include "ui/CS602_rateUs.h"
#include "ui/CS603_gameWindows.h"
#include "ui/CS604_checkIn.h"
#include "ui/CS605_congratulation.h"
#include "ui/CS606_sprintActivity.h"
#include "ui/CS607_broadcast.h"
#include "ui/CS608_loading.h"
#include "ui/CS609_basicInfo.h"
#include "ui/G001_main.h"
#include "ui/G002_career.h"
#include "ui/G003_battle.h"
#include "ui/G004_battleover.h"
#include "ui/G008_dailychallenge.h"
#include "ui/G009_luckyspin.h"
#include "ui/G018_PPCard.h"
#include "ui/G101_career.h"
#include "ui/G102_skin.h"
#include "ui/G103_rank.h"
#include "ui/G104_battle.h"
#include "ui/G107_help.h"
#include "ui/G109_offlinegift.h"
#include "ui/G110_gameguidance.h"
#include "ui/G111_loginbonus.h"
#include "ui/G112_offerwall.h"
#include "ui/G114_leveltra.h"
#include "ui/G115_privacyNotice.h"
#include "ui/G505_tips.h"
#include "ui/ZQ159_Slot.h"
#include "ui/ZQ302_dailySignIn.h"
#include "ui/ZQ507_commonMask.h"
#include "ui/ZQ510_ChristmasActivity.h"
#include "ui/ZQ511_NewTips.h"
#include "ui/ZQ512_combo.h"
#include "ui/ZQ666_PaypalByTimer.h"
#include "ui/ZQ667_AWSRedeem.h"

namespace tarvexo {

// Each package has a namespace of its own name with one binder in it, so a package takes two
// entries in this file: its include above and its line here. All 42 included headers have their
// line. The compiler does not compare the two lists: an include without a line still builds, and
// that binder is then not called from here.
void UIMgrRegister::AutoRegisterBinder() {
    ZQ667_AWSRedeem::ZQ667_AWSRedeemBinder::BindAll();
    ZQ666_PaypalByTimer::ZQ666_PaypalByTimerBinder::BindAll();
    ZQ512_combo::ZQ512_comboBinder::BindAll();
    ZQ510_ChristmasActivity::ZQ510_ChristmasActivityBinder::BindAll();
    // Tips come in three packages: this one, ZQ511_NewTips and C505_tips. Each has its own binder,
    // and only the full name tells them apart.
    G505_tips::G505_tipsBinder::BindAll();
    G115_privacyNotice::G115_privacyNoticeBinder::BindAll();
    G114_leveltra::G114_leveltraBinder::BindAll();
    // This line is for G112_offerwall alone. A003_offerwall is a different package, which
    // AutoRegisterCommonPackage passes on by name.
    G112_offerwall::G112_offerwallBinder::BindAll();
    G111_loginbonus::G111_loginbonusBinder::BindAll();
    G110_gameguidance::G110_gameguidanceBinder::BindAll();
    G109_offlinegift::G109_offlinegiftBinder::BindAll();
    G107_help::G107_helpBinder::BindAll();
    // G104_battle and G003_battle are separate packages, as are G101_career and G002_career, so
    // each of the four keeps its own line.
    G104_battle::G104_battleBinder::BindAll();
    G103_rank::G103_rankBinder::BindAll();
    G102_skin::G102_skinBinder::BindAll();
    G101_career::G101_careerBinder::BindAll();
    G018_PPCard::G018_PPCardBinder::BindAll();
    G009_luckyspin::G009_luckyspinBinder::BindAll();
    G008_dailychallenge::G008_dailychallengeBinder::BindAll();
    G004_battleover::G004_battleoverBinder::BindAll();
    G003_battle::G003_battleBinder::BindAll();
    G002_career::G002_careerBinder::BindAll();
    G001_main::G001_mainBinder::BindAll();
    // The ZQ packages stand in two runs, four at the top of the list and four from here, so look
    // through both before adding one.
    ZQ511_NewTips::ZQ511_NewTipsBinder::BindAll();
    ZQ507_commonMask::ZQ507_commonMaskBinder::BindAll();
    ZQ302_dailySignIn::ZQ302_dailySignInBinder::BindAll();
    ZQ159_Slot::ZQ159_SlotBinder::BindAll();
    // From here the numbers run down without a gap, CS609 to CS601 and then C506 to C501.
    CS609_basicInfo::CS609_basicInfoBinder::BindAll();
    CS608_loading::CS608_loadingBinder::BindAll();
    CS607_broadcast::CS607_broadcastBinder::BindAll();
    CS606_sprintActivity::CS606_sprintActivityBinder::BindAll();
    CS605_congratulation::CS605_congratulationBinder::BindAll();
    CS604_checkIn::CS604_checkInBinder::BindAll();
    CS603_gameWindows::CS603_gameWindowsBinder::BindAll();
    CS602_rateUs::CS602_rateUsBinder::BindAll();
    CS601_taskAchievements::CS601_taskAchievementsBinder::BindAll();
    C506_rewardAni::C506_rewardAniBinder::BindAll();
    C505_tips::C505_tipsBinder::BindAll();
    C504_raffle::C504_raffleBinder::BindAll();
    C503_redeem::C503_redeemBinder::BindAll();
    C502_wakeUp::C502_wakeUpBinder::BindAll();
    C501_invite::C501_inviteBinder::BindAll();
}

// These four are given by name alone and have no binder in the list above, so a misspelt name
// still compiles.
void UIMgrRegister::AutoRegisterCommonPackage() {
    // They are registered in this order, A000_common first. String literals last for the whole
    // run, so the pointers stay valid even if they are kept.
    for (const char* package : {"A000_common", "A001_commonModule", "A002_bigBackground", "A003_offerwall"}) {
        UIMgr::Instance().RegisterCommonPackage(package);
    }
}

}  // namespace tarvexo
