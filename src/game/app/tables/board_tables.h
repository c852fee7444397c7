// The tables that shape a game: stages, the row generator, looks, props and the player's level.
#pragma once

#include <string>
#include <vector>

#include "framework/core/config/base_vo_model.h"

namespace tarvexo {

// One stage of a game. The row count is the last stage and the highest player level.
struct LevelVO : BaseVO {
    std::string levelName;
    int passCondition = 0;
    float experienceCoefficient = 0;
    int commonBlock = 0;
    int specialBlock = 0;
    int diamondValue = 0;
    int createMaxValue = 0;
    int createMinValue = 0;
    int paddedNumber = 0;
    int diamondone = 0;
    std::vector<int> diamondsGroup;
};
TARVEXO_RECORD(LevelVO, (BaseVO),
               (levelName, passCondition, experienceCoefficient, commonBlock, specialBlock, diamondValue,
                createMaxValue, createMinValue, paddedNumber, diamondone, diamondsGroup))

struct LevelVOModel final : BaseVOModel<LevelVOModel, LevelVO> {
    LevelVOModel();
};

// The weights of the four widths in a new row, and how much each drops after use.
struct CommonBlockCreateVO : BaseVO {
    float oneBlockProbability = 0;
    float oneBlockReduce = 0;
    float twoBlockProbability = 0;
    float twoBlockReduce = 0;
    float threeBlockProbability = 0;
    float threeBlockReduce = 0;
    float fourBlockProbability = 0;
    float fourBlockReduce = 0;
};
TARVEXO_RECORD(CommonBlockCreateVO, (BaseVO),
               (oneBlockProbability, oneBlockReduce, twoBlockProbability, twoBlockReduce, threeBlockProbability,
                threeBlockReduce, fourBlockProbability, fourBlockReduce))

struct CommonBlockCreateVOModel final : BaseVOModel<CommonBlockCreateVOModel, CommonBlockCreateVO> {
    CommonBlockCreateVOModel();
};

// The chances of electric and chest blocks in a new row.
struct SpecialBlockCreateVO : BaseVO {
    float treasureBlockProbability = 0;
    float treasureBlockIncrease = 0;
    int treasureBlockCount = 0;
    float functionBlockProbability = 0;
    float functionBlockIncrease = 0;
    int functionBlockCount = 0;
    int treasureBlockfrequency = 0;
    int functionBlockfrequency = 0;
};
TARVEXO_RECORD(SpecialBlockCreateVO, (BaseVO),
               (treasureBlockProbability, treasureBlockIncrease, treasureBlockCount, functionBlockProbability,
                functionBlockIncrease, functionBlockCount, treasureBlockfrequency, functionBlockfrequency))

struct SpecialBlockCreateVOModel final : BaseVOModel<SpecialBlockCreateVOModel, SpecialBlockCreateVO> {
    SpecialBlockCreateVOModel();
};

// One block of a new player's first board.
struct FiexdBlockVO : BaseVO {
    int positionX = 0;
    int positionY = 0;
    int size = 0;
    bool isCanMove = false;
};
TARVEXO_RECORD(FiexdBlockVO, (BaseVO), (positionX, positionY, size, isCanMove))

struct FiexdBlockVOModel final : BaseVOModel<FiexdBlockVOModel, FiexdBlockVO> {
    FiexdBlockVOModel();
};

// The look of one kind and width of block in one skin; its id names the template.
struct BlockResNewVO : BaseVO {
    int skinID = 0;
    std::string color;
    int size = 0;
    bool isSkelanim = false;
};
TARVEXO_RECORD(BlockResNewVO, (BaseVO), (skinID, color, size, isSkelanim))

struct BlockResNewVOModel final : BaseVOModel<BlockResNewVOModel, BlockResNewVO> {
    BlockResNewVOModel();
};

// The resource numbers of one skin.
struct SkinVO : BaseVO {
    std::string skinName;
    int blockResID = 0;
    int sceneResID = 0;
    int bgResID = 0;
    int electricPropIcon = 0;
    int drawPropOneIcon = 0;
    int drawPropTwoIcon = 0;
    int drawPropThreeIcon = 0;
    int drawPropFourIcon = 0;
    int drawPropFiveIcon = 0;
    int breakPropIcon = 0;
    int mainPic = 0;
    int giftIcon = 0;
};
TARVEXO_RECORD(SkinVO, (BaseVO),
               (skinName, blockResID, sceneResID, bgResID, electricPropIcon, drawPropOneIcon, drawPropTwoIcon,
                drawPropThreeIcon, drawPropFourIcon, drawPropFiveIcon, breakPropIcon, mainPic, giftIcon))

struct SkinVOModel final : BaseVOModel<SkinVOModel, SkinVO> {
    SkinVOModel();
};

// `expend` is the diamond change of a purchase, so it is negative.
struct PropVO : BaseVO {
    std::string propName;
    int type = 0;
    std::string resName;
    std::string icon;
    int logicType = 0;
    int watchAds = 0;
    int expend = 0;
    int getNumber = 0;
};
TARVEXO_RECORD(PropVO, (BaseVO), (propName, type, resName, icon, logicType, watchAds, expend, getNumber))

struct PropVOModel final : BaseVOModel<PropVOModel, PropVO> {
    PropVOModel();
};

// `spin` is the price of the next lucky spin.
struct PropConsumeVO : BaseVO {
    int oneProp = 0;
    int twoProp = 0;
    int threeProp = 0;
    int spin = 0;
};
TARVEXO_RECORD(PropConsumeVO, (BaseVO), (oneProp, twoProp, threeProp, spin))

struct PropConsumeVOModel final : BaseVOModel<PropConsumeVOModel, PropConsumeVO> {
    PropConsumeVOModel();
};

// The experience needed to leave a player level, and its reward: diamonds (type 1) or a skin (type 2).
struct GradeVO : BaseVO {
    int experienceValue = 0;
    int rewardType = 0;
    int rewardValue = 0;
    int skinType = 0;
};
TARVEXO_RECORD(GradeVO, (BaseVO), (experienceValue, rewardType, rewardValue, skinType))

struct GradeVOModel final : BaseVOModel<GradeVOModel, GradeVO> {
    GradeVOModel();
};

}  // namespace tarvexo
