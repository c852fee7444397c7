/*
 * Names the table and workbook behind each model that shapes a game. There are no static copies
 * here, so readers go through the models' rows. Each table name is the class name without
 * "VOModel", and the column names come from the records in the header.
 */
#include "game/app/tables/board_tables.h"

namespace tarvexo {

LevelVOModel::LevelVOModel() : BaseVOModel("Level", "G_关卡表_A.xlsx") {}

CommonBlockCreateVOModel::CommonBlockCreateVOModel() : BaseVOModel("CommonBlockCreate", "S_数值方块生成_A.xlsx") {}

SpecialBlockCreateVOModel::SpecialBlockCreateVOModel() : BaseVOModel("SpecialBlockCreate", "T_特殊方块生成_A.xlsx") {}

FiexdBlockVOModel::FiexdBlockVOModel() : BaseVOModel("FiexdBlock", "G_固定方块生成表_A.xlsx") {}

BlockResNewVOModel::BlockResNewVOModel() : BaseVOModel("BlockResNew", "F_新方块资源表_A.xlsx") {}

SkinVOModel::SkinVOModel() : BaseVOModel("Skin", "P_皮肤表_A.xlsx") {}

PropVOModel::PropVOModel() : BaseVOModel("Prop", "D_道具表_A.xlsx") {}

PropConsumeVOModel::PropConsumeVOModel() : BaseVOModel("PropConsume", "D_道具消耗表_A.xlsx") {}

GradeVOModel::GradeVOModel() : BaseVOModel("Grade", "D_等级提升_A.xlsx") {}

}  // namespace tarvexo
