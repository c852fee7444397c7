// The kinds of asset that can be asked for, and the callbacks that receive them. A failed load hands on null.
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
    // What the engine is asked for. Nothing for Generic, which needs the caller's type, and for unknown values.
    static std::optional<AssetKind> EngineKind(UAssetType type);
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
