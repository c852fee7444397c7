// The two short banners that praise the player during a game.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class ComboUI;
class LeveltraUI;

// Shows for a second when a move has cleared two rows or more.
class ComboUICtrl final : public ScreenCtrl<ComboUI> {
public:
    ComboUICtrl();
    void OpenUI(const Payload& args = {}) override;

private:
    void AddListener() override;
};

class LeveltraModel final : public BaseModel {};

// Announces the game's new level until its close message. A new banner replaces the one that shows.
class LeveltraUICtrl final : public ScreenCtrl<LeveltraUI> {
public:
    LeveltraUICtrl();
    void OpenUI(const Payload& args = {}) override;
};

}  // namespace tarvexo
