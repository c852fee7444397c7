// The tables of single values and texts.
#pragma once

#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"
#include "game/app/tables/constant_vo.h"

namespace tarvexo {

// Row 3 is the cell that credits without a cell of their own cite.
struct AppCommonVO : ConstantVO {};
TARVEXO_RECORD(AppCommonVO, (ConstantVO), ())

struct AppCommonVOModel final : BaseVOModel<AppCommonVOModel, AppCommonVO> {
    AppCommonVOModel();
    void InitVOStatic() override;
};

struct AppCommonVOStatic {
    static void InitField();

    static inline int InviteReward = 0;
    static inline int ShowBanner = 0;
    static inline std::vector<int> rewardRange;
};

// The game's single tuning values, by key.
struct CommonVO : BaseVO {
    float value = 0;
};
TARVEXO_RECORD(CommonVO, (BaseVO), (value))

struct CommonVOModel final : BaseVOModel<CommonVOModel, CommonVO> {
    CommonVOModel();

    // Throws when there is no such key.
    static float Value(std::string_view key) { return Instance().RequireVO(key).value; }
};

// Task titles by task key, with "{0}" for the target.
struct ZQLanguageVO : BaseVO {
    std::string en;
};
TARVEXO_RECORD(ZQLanguageVO, (BaseVO), (en))

struct ZQLanguageVOModel final : BaseVOModel<ZQLanguageVOModel, ZQLanguageVO> {
    ZQLanguageVOModel();
};

// The activity hub's social-media entries.
struct ShareConfigVO : BaseVO {
    std::string jump;
    std::string androidLink;
    std::string iosLink;
};
TARVEXO_RECORD(ShareConfigVO, (BaseVO), (jump, androidLink, iosLink))

struct ShareConfigVOModel final : BaseVOModel<ShareConfigVOModel, ShareConfigVO> {
    ShareConfigVOModel();
};

}  // namespace tarvexo
