/*
 * Fills separate tables of materials, shaders and fonts from the loader's cache and answers
 * lookups by asset path. InitPermanentGraphics has to run first; until then every lookup gives
 * null. The tables share ownership of the assets, so an entry stays alive at least until Dispose
 * clears them.
 */
#include "framework/platform/graphics/graphics_mgr.h"

#include "framework/res/res_mgr.h"

namespace tarvexo {
namespace {

template <class T>
using Table = std::map<std::string, std::shared_ptr<T>>;

template <class T>
void Keep(Table<T>& table, const std::string& path, UAssetType type) {
    // Assignment replaces an earlier entry, so running the initialisation again refreshes a path
    // instead of keeping its old pointer.
    table[path] = ResMgr::Loader().GetCache<T>(path, type);
}

template <class T>
std::shared_ptr<T> Find(const Table<T>& table, const std::string& path) {
    const auto found = table.find(path);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

// The software renderer compiles nothing, so loading a shader is all the warming up that it needs.
void GraphicsMgr::InitPermanentGraphics() {
    for (const auto& [path, type] : ResMgr::Instance().GetPermanentAssets()) {
        // The type selects the table; permanent assets of other types are passed over.
        if (type == UAssetType::Material) Keep(materialCacheDict, path, type);
        if (type == UAssetType::Shader) Keep(shaderCacheDict, path, type);
        if (type == UAssetType::Font) Keep(fontCacheDict, path, type);
    }
}

std::shared_ptr<ShaderAsset> GraphicsMgr::GetShader(const std::string& assetPath) const {
    return Find(shaderCacheDict, assetPath);
}

std::shared_ptr<MaterialAsset> GraphicsMgr::GetMaterial(const std::string& assetPath) const {
    return Find(materialCacheDict, assetPath);
}

std::shared_ptr<FontAsset> GraphicsMgr::GetFont(const std::string& assetPath) const {
    return Find(fontCacheDict, assetPath);
}

void GraphicsMgr::Dispose() {
    BaseMgr::Dispose();
    shaderCacheDict.clear();
    materialCacheDict.clear();
    fontCacheDict.clear();
}

}  // namespace tarvexo
