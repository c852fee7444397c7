// The family of loads that every loader offers, one per kind of asset, written once over two operations. `Where` is
// what names an asset: a path, or a bundle and a name in it. Null stands for an asset that is missing or of another
// kind.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/res/asset_type.h"

namespace tarvexo {

// A new instance of the template; null for null.
inline SceneObject* InstanceOf(const TemplatePtr& prefab) {
    return prefab ? &prefab->Instantiate() : nullptr;
}

// The pack is the full address of an asset, so a loader fixes its signatures by its template
// arguments: with one std::string, as in PathLoads, LoadAsset takes a path, and with two it would
// take a bundle and a name. A derived loader implements just the two pure virtual operations; the
// typed methods narrow their results through SyncLoad or LoadAs.
template <class... Where>
class TypedLoads {
public:
    virtual ~TypedLoads() = default;

    // Calls back before it returns when `isSync` is set or the asset is at hand, else in a later frame.
    virtual void LoadAsset(const Where&... where, AssetKind kind, LoadedObjectFunc callback, bool isSync) = 0;
    // The kind tells the implementation what to look for. SyncLoad still checks the type of what
    // comes back, so an asset of another type ends as null and not as a bad pointer.
    virtual AssetPtr SyncLoadAsset(const Where&... where, AssetKind kind) = 0;

    // T must have a static kKind and be a type that the returned asset can be cast to at run time.
    // SyncLoad<SpriteAsset> asks for SpriteAsset::kKind, and if a TextureAsset came back the cast
    // would give null. The result shares ownership with the pointer it was cast from.
    template <class T>
    std::shared_ptr<T> SyncLoad(const Where&... where) {
        return std::dynamic_pointer_cast<T>(SyncLoadAsset(where..., T::kKind));
    }
    std::shared_ptr<Asset> SyncLoadObject(const Where&... where) { return SyncLoad<Asset>(where...); }
    std::shared_ptr<Template> SyncLoadPrefab(const Where&... where) { return SyncLoad<Template>(where...); }
    std::shared_ptr<SpriteAsset> SyncLoadSprite(const Where&... where) { return SyncLoad<SpriteAsset>(where...); }
    std::shared_ptr<TextureAsset> SyncLoadTexture(const Where&... where) { return SyncLoad<TextureAsset>(where...); }
    std::shared_ptr<AudioClip> SyncLoadAudioClip(const Where&... where) { return SyncLoad<AudioClip>(where...); }
    std::shared_ptr<TextAsset> SyncLoadTextAsset(const Where&... where) { return SyncLoad<TextAsset>(where...); }
    std::shared_ptr<MaterialAsset> SyncLoadMaterial(const Where&... where) { return SyncLoad<MaterialAsset>(where...); }
    std::shared_ptr<ShaderAsset> SyncLoadShader(const Where&... where) { return SyncLoad<ShaderAsset>(where...); }
    std::shared_ptr<FontAsset> SyncLoadFont(const Where&... where) { return SyncLoad<FontAsset>(where...); }
    std::shared_ptr<VideoClip> SyncLoadVideoClip(const Where&... where) { return SyncLoad<VideoClip>(where...); }
    std::shared_ptr<AnimationSetAsset> SyncLoadAnimatorController(const Where&... where) {
        return SyncLoad<AnimationSetAsset>(where...);
    }
    std::shared_ptr<DataAsset> SyncLoadScriptableObject(const Where&... where) { return SyncLoad<DataAsset>(where...); }
    // A new instance every time.
    SceneObject* SyncLoadGameObject(const Where&... where) { return InstanceOf(SyncLoadPrefab(where...)); }

    // The callback takes a general asset, so it is wrapped as a LoadedFunc<T> to let LoadAs deduce
    // T. The asset is still requested as T::kKind and arrives as null if it is not a T.
    template <class T>
    void Load(const Where&... where, LoadedObjectFunc callback, bool isSync = false) {
        LoadAs(where..., LoadedFunc<T>::Unowned(std::move(callback)), isSync);
    }
    // Even with `isSync` left false the callback may run before this returns, when the asset is at
    // hand, so whatever it uses has to be ready before the call.
    void LoadObject(const Where&... where, LoadedObjectFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    // The callback's type alone selects the asset: LoadAs deduces T from it and passes T::kKind
    // on. A new typed load therefore needs only its own LoadedFunc type.
    void LoadPrefab(const Where&... where, LoadedPrefabFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadSprite(const Where&... where, LoadedSpriteFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadTexture(const Where&... where, LoadedTextureFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadAudioClip(const Where&... where, LoadedAudioClipFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadTextAsset(const Where&... where, LoadedTextAssetFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadMaterial(const Where&... where, LoadedMaterialFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadShader(const Where&... where, LoadedShaderFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadFont(const Where&... where, LoadedFontFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadVideoClip(const Where&... where, LoadedVideoClipFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadAnimatorController(const Where&... where, LoadedRuntimeAnimatorControllerFunc callback,
                                bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    void LoadScriptableObject(const Where&... where, LoadedScriptableObjectFunc callback, bool isSync = false) {
        LoadAs(where..., std::move(callback), isSync);
    }
    // A new instance every time, but none for a callback whose owner has gone meanwhile.
    void LoadGameObject(const Where&... where, LoadedGameObjectFunc callback, bool isSync = false) {
        // The test stands before InstanceOf because instantiating first would leave an object in
        // the scene that nobody receives. A missing prefab still calls back, with null.
        const auto instantiate = [callback = std::move(callback)](const TemplatePtr& prefab) {
            if (callback) callback(InstanceOf(prefab));
        };
        // The wrapper needs no owner of its own, since the captured callback is tested when the
        // prefab arrives.
        LoadPrefab(where..., LoadedPrefabFunc::Unowned(instantiate), isSync);
    }

private:
    // The callback counterpart of SyncLoad: it wraps the typed callback in one that takes a
    // general asset, which is the only form LoadAsset accepts.
    template <class T>
    void LoadAs(const Where&... where, LoadedFunc<T> callback, bool isSync) {
        const auto convert = [callback = std::move(callback)](const AssetPtr& asset) {
            // A null asset stays null through the cast and one of another type becomes null, so
            // the callback hears of a failure too.
            callback(std::dynamic_pointer_cast<T>(asset));
        };
        LoadAsset(where..., T::kKind, LoadedObjectFunc::Unowned(convert), isSync);
    }
};

using PathLoads = TypedLoads<std::string>;

}  // namespace tarvexo
