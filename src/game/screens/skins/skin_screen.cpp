/*
 * A virtual list shows the skins of SkinModel, which the controller rebuilds from the player
 * record before the screen opens. Pressing an owned skin, or watching a video to its end for
 * another, leads to the MainUI_ChangeSkin message. Its handler writes the choice to the record and
 * then refreshes the list, whose cells read the selection from there. Throughout this code isLock
 * is true for a skin that the player owns.
 */
#include "game/screens/skins/skin_screen.h"

#include <algorithm>

#include "framework/core/app/module_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/g_ctrl.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/common_tables.h"
#include "runtime/io/text_format.h"
#include "ui/G102_skin.h"

namespace tarvexo {
namespace {

// Wears the skin; the board and the screens follow the record's change.
void ChangeSkin(const SkinItemData& skin) {
    PreferencesMgr::Instance().SetCurSkinID(skin.id);
}

using G102_skin::com_skin2;

class SkinItemCtrl final : public GCtrl<com_skin2> {
public:
    SkinItemCtrl(const Handle<Widget>& cell, SkinUICtrl& ctrl) : GCtrl(cell), ctrl_(&ctrl) {}

private:
    // Valid once SetData has given the cell an item; RenderSkin does that. The handlers below ask
    // for the item at the time of the press, because a cell of a virtual list is reused for other
    // items.
    const SkinItemData& Skin() const { return *mData.As<SkinItemData>(); }

    void OnBind() override {
        ui->OnClick({this, [this] {
                         // A press on a skin that is not owned does nothing here; the way to it is
                         // the button below, which offers the video.
                         if (Skin().isLock) ctrl_->Select(Skin());
                     }});
        ui->btn_number->OnClick({this, [this] { ctrl_->UnlockByVideo(Skin()); }});
    }

    void OnFreshView() override {
        // Read from the record, not from the item, so a refresh is enough to move the mark to
        // another skin.
        const bool isSelected = PreferencesMgr::Instance().CurSkinID() == Skin().id;
        ui->gld_skin->SetUrl(UiPackage::ItemUrl(com_skin2::kPackage, Skin().icon));
        ui->text_lv->SetText(Format("Lv.{0}", Skin().level));
        // Owned skins take the "unlock" page and the others the "lock" page, the reverse of what
        // the field's name suggests.
        ui->cont_showStatus->SetSelectedIndex(Skin().isLock ? com_skin2::Showstatus_unlock
                                                            : com_skin2::Showstatus_lock);
        ui->cont_gougou->SetSelectedIndex(isSelected ? com_skin2::Gougou_selection : com_skin2::Gougou_unSelection);
    }

    Handle<SkinUICtrl> ctrl_;
};

}  // namespace

class SkinUI final : public ScreenView<G102_skin::com_skin, SkinUICtrl> {
public:
    SkinUI() : ScreenView({.layerType = UILayerType::Top}) {}

    // Setting the count also makes the list render its visible cells again, so this works as a
    // refresh even when the number of skins is the same.
    void OnRefreshSkinList() { ui->list_skin->SetItemCount(static_cast<int>(Skins().size())); }

private:
    static const std::vector<SkinItemData>& Skins() { return ModuleMgr::Model<SkinModel>().skinItemDatas; }

    void OnBind() override {
        // The list must be virtual and have its renderer before OnRefreshSkinList first gives it a
        // count.
        ui->list_skin->SetVirtual();
        ui->list_skin->SetItemRenderer({this, &SkinUI::RenderSkin});
    }

    void OnOpenBefore(const Payload&) override {
        OnRefreshSkinList();
        ui->btn_exit->OnClick({this, &SkinUI::CtrlCloseUI});
    }

    void OnClose() override { uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::MainUI_ClearBtnState); }

    void RenderSkin(int index, Widget& cell) {
        // An index past the end leaves the cell as it is.
        if (index < std::ssize(Skins())) skinItemCtrl.Get(&cell, Ctrl()).SetData(Skins()[index]);
    }

    GCtrlTable<SkinItemCtrl> skinItemCtrl;
};

bool SkinModel::Owns(int skinId) {
    return std::ranges::count(PreferencesMgr::Instance().Skins(), skinId) > 0;
}

void SkinModel::Grant(int skinId) {
    if (Owns(skinId)) return;
    PreferencesMgr::Instance().Skins().push_back(skinId);
    // The line above changes just the list in memory; without the save the skin would not be kept.
    PreferencesMgr::Instance().SaveSkins();
}

void SkinModel::InitData() {
    const auto price = [](const char* key) { return static_cast<int>(CommonVOModel::Value(key)); };
    // The whole vector is replaced, so references to earlier items do not survive this call. The
    // square skin names no price and keeps the default of 0.
    skinItemDatas = {{.id = SkinItemData::kSquare, .level = 1, .icon = "img_square"},
                     {.id = SkinItemData::kDog, .level = 10, .diamond = price("DogSkin"), .icon = "img_dog"},
                     {.id = SkinItemData::kCake, .level = 30, .diamond = price("CakeSkin"), .icon = "img_cake"}};
    for (SkinItemData& skin : skinItemDatas) skin.isLock = Owns(skin.id);
}

SkinUICtrl::SkinUICtrl() : ScreenCtrl(UICtrlMsg_Logic::SkinUI_Open) {}

void SkinUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg_Logic::MainUI_ChangeSkin, {this, &SkinUICtrl::OnChangeSkin});
    Listen(ctrlDispatcher, CtrlMsg::Game_StartBefore, {this, &SkinUICtrl::InitData});
}

void SkinUICtrl::InitData() {
    ModuleMgr::Model<SkinModel>().InitData();
}

void SkinUICtrl::OpenUI(const Payload& args) {
    // An open screen keeps its items; rebuilding them here would change the vector under a list
    // that is showing it.
    if (IsOpen()) return;
    // Before the base call, because the view counts the items while it opens.
    InitData();
    ScreenCtrl::OpenUI(args);
}

void SkinUICtrl::Select(const SkinItemData& skin) {
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::MainUI_ChangeSkin, skin);
}

void SkinUICtrl::UnlockByVideo(const SkinItemData& skin) {
    // The skin is copied into the callback: the video ends much later, and InitData replaces the
    // vector from which the item may come.
    const auto unlock = [this, skin](bool isWatched) {
        if (!isWatched) return;
        if (skin.id == SkinItemData::kDog) ChannelMgr::Instance().SendStatisticEvent("dog_diamond_ui_click");
        if (skin.id == SkinItemData::kCake) ChannelMgr::Instance().SendStatisticEvent("cake_diamond_ui_click");
        // The skin is granted before the items are rebuilt, so that they show it as owned when
        // Select refreshes the list. For the dog, id 2 goes into the record, its item turns to
        // owned, and then it is worn.
        SkinModel::Grant(skin.id);
        InitData();
        SkinItemData owned = skin;
        // The copy dates from before the grant and still says "not owned", so it is corrected
        // before it travels as the message's payload.
        owned.isLock = true;
        Select(owned);
    };
    ChannelMgr::Instance().ShowVideoAd({this, unlock}, "Skin");
}

void SkinUICtrl::OnChangeSkin(const Payload& skin) {
    // The record is written first, since the refreshed cells read the worn skin from it. The
    // message may also come while the screen is closed; then the record is all that changes.
    ChangeSkin(skin.Get<SkinItemData>());
    if (IsOpen()) Ui()->OnRefreshSkinList();
}

}  // namespace tarvexo
