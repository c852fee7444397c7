// The server's ranking by best score, with the player's own place below it. Each opening asks for it anew.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/protocol/records/social_records.h"

namespace tarvexo {

class RankUI;
struct S2C_ranking_v2;

// The last answer that arrived while the screen was open.
class RankModel final : public BaseModel {
public:
    std::vector<UserInfoData> worldUserInfoDatas;
    std::optional<UserInfoData> selfInfoData;

private:
    void OnReadData() override;
};

class RankUICtrl final : public ScreenCtrl<RankUI> {
public:
    RankUICtrl();

    void OpenUI(const Payload& args = {}) override;

private:
    void AddServerListener() override;
    void OnS2C_ranking_v2(const S2C_ranking_v2& message);
};

}  // namespace tarvexo
