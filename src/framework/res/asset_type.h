// The kinds of asset that can be asked for, the engine type of each, and the callbacks that receive them. A failed
// load hands on null.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/engine/audio/audio_clip.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/resources/asset.h"
#include "runtime/engine/templates/template.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

enum class UAssetType : std::int32_t {
    Generic = 0,
    Object = 1,
    Prefab = 2,
    GameObject = 3,
    Sprite = 4,
    Texture = 5,
    AudioClip = 6,
    TextAsset = 7,
    Material = 8,
    Shader = 9,
    Font = 10,
    VideoClip = 11,
    RuntimeAnimatorController = 12,
    ScriptableObject = 13,
};

// Paths with their kinds, in loading order.
using AssetTable = OrderedMap<std::string, UAssetType>;

struct AssetTypeConst {
    using Type = std::optional<AssetKind>;
    static constexpr Type GenericType = std::nullopt;  // the caller's type decides
    static constexpr Type UObjectType = AssetKind::Any;
    static constexpr Type PrefabType = AssetKind::Template;
    static constexpr Type GameObjectType = AssetKind::Template;
    static constexpr Type SpriteType = AssetKind::Sprite;
    static constexpr Type TextureType = AssetKind::Texture;
    static constexpr Type AudioClipType = AssetKind::AudioClip;
    static constexpr Type TextAssetType = AssetKind::Text;
    static constexpr Type MaterialType = AssetKind::Material;
    static constexpr Type ShaderType = AssetKind::Shader;
    static constexpr Type FontType = AssetKind::Font;
    static constexpr Type VideoClipType = AssetKind::VideoClip;
    static constexpr Type RuntimeAnimatorControllerType = AssetKind::AnimationSet;
    static constexpr Type ScriptableObjectType = AssetKind::Data;

    // What the engine is asked for: the kind's type above, and nothing for unknown values.
    static Type EngineKind(UAssetType type);
};

template <class T>
using LoadedFunc = Delegate<void(const std::shared_ptr<T>&)>;

using LoadedObjectFunc = LoadedFunc<Asset>;
using LoadedPrefabFunc = LoadedFunc<Template>;
using LoadedGameObjectFunc = Delegate<void(SceneObject*)>;
using LoadedSpriteFunc = LoadedFunc<SpriteAsset>;
using LoadedTextureFunc = LoadedFunc<TextureAsset>;
using LoadedAudioClipFunc = LoadedFunc<AudioClip>;
using LoadedTextAssetFunc = LoadedFunc<TextAsset>;
using LoadedMaterialFunc = LoadedFunc<MaterialAsset>;
using LoadedShaderFunc = LoadedFunc<ShaderAsset>;
using LoadedFontFunc = LoadedFunc<FontAsset>;
using LoadedVideoClipFunc = LoadedFunc<VideoClip>;
using LoadedRuntimeAnimatorControllerFunc = LoadedFunc<AnimationSetAsset>;
using LoadedScriptableObjectFunc = LoadedFunc<DataAsset>;

}  // namespace tarvexo
