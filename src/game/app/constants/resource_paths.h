// Resource paths of the board's templates, effects and sprites.
#pragma once

namespace tarvexo::PrefabPathConst {

// Collects the resource paths in one place, so that a moved asset is changed here and not at each
// use. Values that end in a slash are only the front part of a path and need a name added, while
// the others are complete.
inline constexpr const char* CommonBlockPathPrefix = "Skeleton/";
inline constexpr const char* TreasureBlockbPath = "Prefab/Treasure/20009";
inline constexpr const char* BlockMoveHintDisplay = "Prefab/BlockMoveHint/BlockMoveHintDisplay";
inline constexpr const char* CommonEffectPath = "Effect/50101";
// Equal to CommonEffectPath but independent of it: changing one leaves the other on the old
// effect.
inline constexpr const char* CakeEffectPath = "Effect/50101";
inline constexpr const char* DogEffectPath = "Effect/50201";
inline constexpr const char* EliminateRowUpEffect = "Prefab/Effect/EliminateRowUpEffect";
inline constexpr const char* FunctionLongEffectPath = "Effect/50006";
inline constexpr const char* FunctionShortEffectPath = "Effect/50010";
inline constexpr const char* FunctionOneEffectPath = "Effect/50002_1";
inline constexpr const char* FunctionTwoEffectPath = "Effect/50003_1";
inline constexpr const char* FunctionThreeEffectPath = "Effect/50004_1";
inline constexpr const char* FunctionFourEffectPath = "Effect/50005_1";
inline constexpr const char* InputWhiteBackPath = "Prefab/InputWhiteBackGround/InputWhiteEntity";
inline constexpr const char* MainSkinPath = "Prefab/UI/";
// This and the next two constants share one folder today, yet each is a separate value, so moving
// the folder means changing all three.
inline constexpr const char* ElectricShockPath = "Prefab/Prop/";
inline constexpr const char* SameColorAbsorbPathPrefix = "Prefab/Prop/";
inline constexpr const char* DecomposeBlockPath = "Prefab/Prop/";
inline constexpr const char* ElectricShockPropPath = "Effect/eff_lightning_01";
inline constexpr const char* BlockForebodeOnePath = "Prefab/Block/BlockForebodeOne";
inline constexpr const char* BlockForebodeTwoPath = "Prefab/Block/BlockForebodeTwo";
inline constexpr const char* BlockForebodeThreePath = "Prefab/Block/BlockForebodeThree";
inline constexpr const char* BlockForebodeFourPath = "Prefab/Block/BlockForebodeFour";

}  // namespace tarvexo::PrefabPathConst

namespace tarvexo::SpritePathConst {

// The same text as CommonConst::Sprite_prefix, kept separately.
inline constexpr const char* MapBgSpritePath = "Sprite/";

}  // namespace tarvexo::SpritePathConst
