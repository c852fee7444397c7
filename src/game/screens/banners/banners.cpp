/*
 * Shows two banners whose contents come from the shared battle data at the moment they open. The
 * combo banner opens on a refresh message if enough rows went in one input, plays a sound and
 * closes itself by timer. The level banner opens and closes by message. The controllers decide
 * whether to open, and the views read the values once in OnOpen.
 */
#include "game/screens/banners/banners.h"

#include <algorithm>
#include <array>

#include "framework/core/timer/timer_util.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "ui/G114_leveltra.h"
#include "ui/ZQ512_combo.h"

namespace tarvexo {
namespace {

constexpr int kSmallestCombo = 2;
constexpr float kComboSeconds = 1;
// By praise page, from the smallest combo up.
constexpr std::array kPraiseSounds{"NICE", "AMAZING", "EXCELLENT"};

const BattleData& Battle() {
    return BattleDataMgr::Instance().battleData;
}

}  // namespace

class ComboUI final : public ScreenView<ZQ512_combo::com_combo> {
public:
    ComboUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true, .uiMaskCustomColor = kMaskColor}) {}

private:
    // The rows that earned the praise stay in sight.
    static constexpr Color kMaskColor{0, 0, 0, 0.5f};

    void OnOpen(const Payload&) override {
        const int rows = Battle().curOneInputRemoveRow;
        // Two rows give 0, three give 1, and four or more stay at 2, the last sound. The index
        // cannot go negative because ComboUICtrl::OpenUI lets nothing below two rows through.
        const int praise = std::min<int>(rows - kSmallestCombo, kPraiseSounds.size() - 1);
        PageController& rowCount = *ui->com_point->con;
        // Page 0 stands for one row, so n rows take page n - 1, capped at the last page: with four
        // pages, six rows show page 3.
        rowCount.SetSelectedIndex(std::min(rows, rowCount.PageCount()) - 1);
        ui->com_levelNum->con->SetSelectedIndex(praise);
        AudioMgr::Instance().PlayDynamicEffect(kPraiseSounds[praise]);
        TimerUtil::GlobalSimpleTimer().AddTimer(kComboSeconds, {this, &ComboUI::CtrlCloseUI});
    }
};

class LeveltraUI final : public ScreenView<G114_leveltra::com_level> {
public:
    LeveltraUI() : ScreenView({.layerType = UILayerType::Top}) {}

private:
    void OnOpen(const Payload&) override {
        ui->com_levelNum->text_level->SetText(std::to_string(Battle().CurLevel()));
        ui->com_point->text_points->SetText("x" + std::to_string(Battle().fixedValue));
    }
};

// It has no open or close message of its own; AddListener ties the opening to the combo refresh.
ComboUICtrl::ComboUICtrl() : ScreenCtrl(kNoMessage) {}

void ComboUICtrl::AddListener() {
    Listen(ctrlDispatcher, UICtrlMsg_Logic::BattleUI_RefreshPopCombo, {this, &ComboUICtrl::OpenUI});
}

void ComboUICtrl::OpenUI(const Payload& args) {
    if (Battle().curOneInputRemoveRow >= kSmallestCombo) ScreenCtrl::OpenUI(args);
}

LeveltraUICtrl::LeveltraUICtrl() : ScreenCtrl(UICtrlMsg_Logic::LeveltraUI_Open, UICtrlMsg_Logic::LeveltraUI_Close) {}

void LeveltraUICtrl::OpenUI(const Payload& args) {
    // LeveltraUI reads its level only in OnOpen, so a banner still showing is closed first and a
    // fresh one reads the new values.
    CloseUI();
    ScreenCtrl::OpenUI(args);
}

}  // namespace tarvexo
