#include "framework/res/asset_type.h"

namespace tarvexo {

std::optional<AssetKind> AssetTypeConst::EngineKind(UAssetType type) {
    switch (type) {
        case UAssetType::Generic:
            break;
        case UAssetType::Object:
            return AssetKind::Any;
        case UAssetType::Prefab:
        case UAssetType::GameObject:
            return AssetKind::Template;
        case UAssetType::Sprite:
            return AssetKind::Sprite;
        case UAssetType::Texture:
            return AssetKind::Texture;
        case UAssetType::AudioClip:
            return AssetKind::AudioClip;
        case UAssetType::TextAsset:
            return AssetKind::Text;
        case UAssetType::Material:
            return AssetKind::Material;
        case UAssetType::Shader:
            return AssetKind::Shader;
        case UAssetType::Font:
            return AssetKind::Font;
        case UAssetType::VideoClip:
            return AssetKind::VideoClip;
        case UAssetType::RuntimeAnimatorController:
            return AssetKind::AnimationSet;
        case UAssetType::ScriptableObject:
            return AssetKind::Data;
    }
    return std::nullopt;
}

}  // namespace tarvexo
