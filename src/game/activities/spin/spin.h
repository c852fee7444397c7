// The lucky spin: a video turns a wheel with one cell for each row of ZQSpin. It pays diamonds while the gift switch is
// off, and cash-card or gift-card value while it is on.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class SpinUI;

struct SpinDraw {
    int id = 0;
    int index = 0;  // of the row, and so of the cell
};

class SpinModel final : public BaseModel {
public:
    static constexpr const char* skinPath = "Skin_1";

    // Nothing when every weight is 0.
    std::optional<SpinDraw> GetRotate() const;
    void SendReward(int id);

    // Each row's id as often as its weight. It follows the gift switch as it was at start-up.
    std::vector<int> rates;

private:
    void OnReadData() override;
};

class SpinUICtrl final : public ScreenCtrl<SpinUI> {
public:
    SpinUICtrl();

    void SpinForVideo();

private:
    void AddListener() override;
    void OnVideoWatched();
};

}  // namespace tarvexo
