/*
 * Translates the run-time asset kind into the one the engine loads by, as a plain table in switch
 * form.
 */
#include "framework/res/asset_type.h"

namespace tarvexo {

AssetTypeConst::Type AssetTypeConst::EngineKind(UAssetType type) {
    switch (type) {
        case UAssetType::Generic:
            // Empty, just as for an unknown value, so callers can't tell the two apart and must
            // test the result before using it.
            return GenericType;
        case UAssetType::Object:
            return UObjectType;
        case UAssetType::Prefab:
            // Prefab and GameObject both load a template; the difference between them is lost
            // here.
            return PrefabType;
        case UAssetType::GameObject:
            return GameObjectType;
        case UAssetType::Sprite:
            return SpriteType;
        case UAssetType::Texture:
            return TextureType;
        case UAssetType::AudioClip:
            return AudioClipType;
        case UAssetType::TextAsset:
            return TextAssetType;
        case UAssetType::Material:
            return MaterialType;
        case UAssetType::Shader:
            return ShaderType;
        case UAssetType::Font:
            return FontType;
        case UAssetType::VideoClip:
            return VideoClipType;
        case UAssetType::RuntimeAnimatorController:
            return RuntimeAnimatorControllerType;
        case UAssetType::ScriptableObject:
            return ScriptableObjectType;
    }
    // Reached only by a number outside the enumerators, for instance one cast from data.
    return std::nullopt;
}

}  // namespace tarvexo
