/*
 * Fills the home screen from the saved preferences, the gift switch and the red dots, and hands
 * nearly all of its taps to MainUICtrl. OnOpenBefore wires the buttons and picks one of two
 * arrangements; OnOpen then shows the score and the skin and subscribes to the dots. Later changes
 * come in through the public methods. Both arrangements compute from the two positions stored in
 * OnOpenBefore, so they must not run before it.
 */
#include "game/screens/main/home_ui.h"

#include "framework/core/event/red_dot.h"
#include "game/app/constants/resource_paths.h"
#include "game/app/loading/main_scene.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/board_tables.h"
#include "game/screens/skins/skin_item_data.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Places in the bottom row, from the left.
constexpr int kRafflePosition = 3;
constexpr int kRedeemPosition = 4;
// Without the redeem button, its neighbours move right by this much.
constexpr float kRaffleShift = 173;
constexpr float kSkinShift = 80;

constexpr Vec3 kSkinPicturePosition{110, -130, 1000};
constexpr Vec3 kSkinPictureScale{100, 100, 1};

}  // namespace

void MainUI::OnOpenBefore(const Payload& /*args*/) {
    // Read while the buttons still stand where the layout put them; after an arrangement has moved
    // them, X() would give the shifted place.
    raffleLayoutX_ = ui->btn_raffle->X();
    skinLayoutX_ = ui->btn_skin->X();
    RouteButtons();
    // The third button loses its halo in both arrangements; the fourth loses it in changePig, the
    // one arrangement that shows that button.
    RemoveBG(kRafflePosition);
    ui->btn_setting->SetVisible(false);
    ui->btn_moneyBag->SetVisible(false);
    CommonGlobal::Instance().GiftSwitch() ? changePig() : ArrangeWithoutGifts();
}

void MainUI::RouteButtons() {
    // Binds a tap to a method of the controller rather than of the view, so the view needs no
    // handler of its own for each feature.
    const auto route = [this](Widget& button, void (MainUICtrl::*operation)()) {
        button.OnClick({&Ctrl(), operation});
    };
    route(*ui->btn_play, &MainUICtrl::OnGamePlay);
    route(*ui->btn_skin, &MainUICtrl::OnSkin);
    // Leads to the same operation as btn_achievement in the settings group below.
    route(*ui->btn_raffle, &MainUICtrl::OnOpenAchievement);
    route(*ui->btn_spin, &MainUICtrl::OnOpenSpin);
    route(*ui->btn_pp, &MainUICtrl::ShowAwsRedeem);
    route(*ui->btn_iphone, &MainUICtrl::OnOpenIphonw);
    route(*ui->btn_setting->btn_rank, &MainUICtrl::OnOpenRank);
    route(*ui->btn_setting->btn_achievement, &MainUICtrl::OnOpenAchievement);
    route(*ui->btn_setting->btn_activity, &MainUICtrl::OnOpenActivity);
    route(*ui->btn_setting->btn_challenge, &MainUICtrl::OnOpenChallenge);
    route(*ui->btn_moneyBag->btn_fyber, &MainUICtrl::OnOpenFyber);
    route(*ui->btn_moneyBag->btn_invite, &MainUICtrl::OnOpenInvite);
    route(*ui->btn_moneyBag->btn_redeem, &MainUICtrl::ShowAwsRedeem);
    route(*ui->btn_moneyBag->btn_wakeup, &MainUICtrl::OnOpenWakeUp);
    // The one button that bypasses the controller: it dispatches the open message itself.
    ui->btn_money->OnClick([] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::DailyActivityUI_Open); });
}

void MainUI::OnOpen(const Payload& /*args*/) {
    RefreshMaxScore();
    ShowSkin(PreferencesMgr::Instance().CurSkinID());
    FollowRedDot(RedDotMsg::TaskRedDot, ui->btn_setting->btn_achievement->cont_missions);
    FollowRedDot(RedDotMsg::ActivityRedDot, ui->btn_setting->btn_activity->cont_activity);
    FollowRedDot(RedDotMsg::DailyChanllengeRedDot, ui->btn_setting->btn_challenge->cont_daily);
    FollowRedDot(RedDotMsg::WakeUpRedDot, ui->btn_moneyBag->btn_wakeup->cont_wakeup);
    FollowRedDot(RedDotMsg::BtnMoneyRedDot, ui->btn_moneyBag->cont_status);
    FollowRedDot(RedDotMsg::BtnSettingRedDot, ui->btn_setting->cont_status);
}

// Shows the dot's present state first and then listens. Without the first step the dot would keep
// the layout's page until the next change of its node. The handler holds its own copy of the
// handle, because it outlives this call and the reference passed to it.
void MainUI::FollowRedDot(MsgId id, const Handle<PageController>& dot) {
    const auto show = [dot](const RedDotData& node) { dot->SetSelectedPage(node.isRed ? "something" : "nothing"); };
    RedDotDispatcher& dots = RedDotDispatcher::Instance();
    show(dots.GetRedDot(id));
    Listen(dots, id, {this, show});
}

// Folds both button groups, so that neither is still unfolded when the screen is shown again.
void MainUI::OnHide() {
    ui->btn_moneyBag->cont_makemoney->SetSelectedIndex(G001_main::com_moneybag::Makemoney_close);
    ui->btn_setting->cont_setting->SetSelectedIndex(G001_main::com_setting::Setting_close);
}

// Puts the raffle and skin buttons back at their stored layout positions, which undoes the shifts
// of ArrangeWithoutGifts.
void MainUI::changePig() {
    ui->btn_pp->SetVisible(true);
    RemoveBG(kRedeemPosition);
    ui->btn_raffle->SetX(raffleLayoutX_);
    ui->btn_skin->SetX(skinLayoutX_);
    ui->btn_iphone->SetVisible(true);
}

void MainUI::ArrangeWithoutGifts() {
    ui->btn_pp->SetVisible(false);
    // Adds to the stored position, not the current one, so a repeated call does not shift twice: a
    // layout x of 100 gives 273 each time.
    ui->btn_raffle->SetX(raffleLayoutX_ + kRaffleShift);
    ui->btn_skin->SetX(skinLayoutX_ + kSkinShift);
    ui->btn_iphone->SetVisible(false);
    ui->img_iphone->SetVisible(false);
    ui->btn_money->SetVisible(false);
    ui->img_money->SetVisible(false);
}

// Relies on the halo being child 0 of each button; reordering the children in the layout would
// hide something else. Other positions do nothing.
void MainUI::RemoveBG(int position) {
    if (position == kRafflePosition) ui->btn_raffle->GetChildAt<Widget>(0)->SetVisible(false);
    if (position == kRedeemPosition) ui->btn_pp->GetChildAt<Widget>(0)->SetVisible(false);
}

void MainUI::RefreshMaxScore() {
    ui->text_number->SetText(ToText(PreferencesMgr::Instance().Max_score()));
}

void MainUI::OnChangeSkin(const SkinItemData& skin) {
    if (SkinItemData::IsSkin(skin.id)) ShowSkin(skin.id);
}

// The resource path is the fixed prefix followed by the number in mainPic. If the table has no row
// or the loader returns no picture, the method leaves before it touches the holder, so the picture
// shown until then stays.
void MainUI::ShowSkin(int skinId) {
    const SkinVO* skin = SkinVOModel::Instance().GetVO(skinId);
    if (!skin) return;
    const std::string path = PrefabPathConst::MainSkinPath + std::to_string(skin->mainPic);
    SceneObject* picture = MainScene::Loader().GetCacheGameObject(path);
    if (!picture) return;
    picture->SetLocalPosition(kSkinPicturePosition);
    picture->SetLocalScale(kSkinPictureScale);
    ui->holder->Wrap(*picture);
}

// Unlike the dots in FollowRedDot, this one has no subscription here and changes just when the
// method is called.
void MainUI::UpdateSpinRed(bool isRed) {
    using Spin = G001_main::btn_spin;
    ui->btn_spin->cont_spin->SetSelectedIndex(isRed ? Spin::Spin_something : Spin::Spin_nothing);
}

void MainUI::OnClearBtnState() {
    ui->cont_btnStaus->SetSelectedIndex(G001_main::com_main::Btnstaus_null);
}

}  // namespace tarvexo
