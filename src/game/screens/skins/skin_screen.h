// The screen on which the player chooses the look of the blocks, and unlocks a skin for a video. The choice is the
// record's `curSkinID`, which the board reads when a game starts.
#pragma once

#include <vector>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/screens/skins/skin_item_data.h"

namespace tarvexo {

class SkinUI;

class SkinModel final : public BaseModel {
public:
    static bool Owns(int skinId);
    // Adds the skin to the player's, unless it is there.
    static void Grant(int skinId);

    // Rebuilds the items from the player record.
    void InitData();

    std::vector<SkinItemData> skinItemDatas;
};

class SkinUICtrl final : public ScreenCtrl<SkinUI> {
public:
    SkinUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void Select(const SkinItemData& skin);
    void UnlockByVideo(const SkinItemData& skin);

private:
    void AddListener() override;
    void InitData();
    void OnChangeSkin(const Payload& skin);
};

}  // namespace tarvexo
