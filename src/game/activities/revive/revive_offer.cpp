/*
 * Offers the player of a lost game a revival in return for a video. Opening the window draws a
 * prop into RenewalModel and shows it, and Revive later hands out what the model holds, so the
 * player gets the prop that was on display. RenewalGamePlay starts the video and leads to Revive,
 * while OnCloseUI gives the game up. Both of these outcomes check that the window is still open,
 * so the one that comes first settles the offer.
 */
#include "game/activities/revive/revive_offer.h"

#include <utility>
#include <vector>

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/tarvex_global.h"
#include "game/app/tables/common_tables.h"
#include "game/puzzle/battle/battle_ctrl.h"
#include "game/puzzle/battle/prop_stock.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "runtime/engine/random.h"
#include "runtime/io/text_format.h"
#include "ui/G104_battle.h"

namespace tarvexo {
namespace {

constexpr int kSecondPropLevel = 2;

// By skin, then by kind of prop.
constexpr const char* kPropIcons[][PropStock::kKinds.size()] = {{"icon_jellyfish", "icon_magnet", "icon_hammer"},
                                                                {"icon_dog", "icon_food", "icon_hand"},
                                                                {"icon_cake", "icon_bag", "icon_knife"}};

std::vector<std::pair<GivePorpType, float>> PropWeights(int playerLevel) {
    using enum GivePorpType;
    if (playerLevel < kSecondPropLevel) return {{OneProp, 1}};
    const float first = CommonVOModel::Value("continueOneProbability");
    // The second kind takes what the first leaves, so one table value is enough here. Above this
    // level all three weights come from the table, and nothing here makes them add up to 1.
    if (playerLevel == kSecondPropLevel) return {{OneProp, first}, {TwoProp, 1 - first}};
    return {{OneProp, first},
            {TwoProp, CommonVOModel::Value("continueTwoProbability")},
            {ThreeProp, CommonVOModel::Value("continueThreeProbability")}};
}

void Report(const std::string& event) {
    // Any game type but the common one is reported with the day_ prefix.
    const bool isDaily = BattleDataMgr::Instance().gameType != GameType::Common;
    ChannelMgr::Instance().SendStatisticEvent(isDaily ? "day_" + event : event);
}

}  // namespace

void RenewalModel::RefreshPropIcon() {
    float draw = Random::Value();
    for (const auto& [kind, weight] : PropWeights(PreferencesMgr::Instance().Level())) {
        if (draw < weight) {
            givePorpType = kind;
            break;
        }
        // Takes the passed weight off the draw, so that the next one can be compared alone. With
        // weights 0.5, 0.3 and 0.2, a draw of 0.6 misses the first, becomes 0.1 and falls within
        // the second.
        draw -= weight;
    }
    // Done even if the kind has not changed, because the skin may have.
    RefreshGiftIcon();
}

void RenewalModel::RefreshGiftIcon() {
    const int skin = PreferencesMgr::Instance().CurSkinID();
    // Skins count from 1, so skin 2 reads the second row. A skin outside the table leaves the icon
    // as it was.
    if (skin >= 1 && skin <= std::ssize(kPropIcons)) iconName = kPropIcons[skin - 1][static_cast<int>(givePorpType)];
}

class RenewalUI final : public ScreenView<G104_battle::com_revive, RenewalUICtrl> {
public:
    RenewalUI() : ScreenView(UIInfo::Dialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_continue->OnClick({&Ctrl(), &RenewalUICtrl::RenewalGamePlay});
        ui->btn_close->OnClick({&Ctrl(), &RenewalUICtrl::OnCloseUI});

        const BattleDataMgr& battle = BattleDataMgr::Instance();
        ui->text_score->SetText(ToText(battle.battleData.CurScore()));
        ui->text_diamond->SetText(ToText(battle.loseDiamond));

        RenewalModel& model = ModuleMgr::Model<RenewalModel>();
        // Has to come before the icon is read below, since this call chooses it.
        model.RefreshPropIcon();
        ui->cont_reviveRewards2->text_number->SetText(ToText(model.count));
        ui->cont_reviveRewards2->gld_icon->SetUrl(UiPackage::ItemUrl("A000_common", model.iconName));
    }
};

// Names no message for closing: RenewalUI_Close is listened for separately, so that it runs
// through OnCloseUI with its check and its consequences.
RenewalUICtrl::RenewalUICtrl() : ScreenCtrl(UICtrlMsg_Logic::RenewalUI_Open) {}

void RenewalUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::RenewalUI_Close, {this, &RenewalUICtrl::OnCloseUI});
}

void RenewalUICtrl::RenewalGamePlay() {
    LogUtil::Log("RenewalGamePlay()");
    Report("continue_ui_ad_click");
    ShowBonusVideo("INGAME_REVIVAL", {this, &RenewalUICtrl::Revive});
}

void RenewalUICtrl::Revive() {
    // The offer may have been closed while the video ran; then the game is already given up and
    // nothing is handed out.
    if (!IsOpen()) return;
    Channel::Current().startLevel(ToText(BattleDataMgr::Instance().battleData.CurLevel()));
    TarvexGlobal::Instance().UseRenewal();
    ctrlDispatcher->Dispatch(GamePlayMsg::RenewalGamePlay);
    const RenewalModel& model = ModuleMgr::Model<RenewalModel>();
    PropStock::Add(model.givePorpType, model.count);
    Report("continue_ui_ad_click_suc");
    // The plain closing, not OnCloseUI, which would go on to the end of the game and the message
    // about lost diamonds.
    CloseUI();
}

void RenewalUICtrl::OnCloseUI() {
    // While the battle screen refuses, the press has no effect and the offer stays open.
    if (!IsOpen() || !ModuleMgr::UICtrl<BattleUICtrl>().IsCanClose()) return;
    CloseUI();
    ctrlDispatcher->Dispatch(UICtrlMsg_Logic::BattleUI_DeadMaskOpen);
    uiCtrlDispatcher->Dispatch(CtrlMsg_Logic::OpenTipsUI, Format("It's really a pity that you lost {0} diamonds",
                                                                 BattleDataMgr::Instance().loseDiamond));
}

}  // namespace tarvexo
