// Keeps the permanent shaders, materials and fonts by their asset path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/app/base_mgr.h"
#include "runtime/engine/resources/asset.h"

namespace tarvexo {

class GraphicsMgr final : public BaseMgr<GraphicsMgr> {
public:
    // Once the resource manager has loaded the permanent assets.
    void InitPermanentGraphics();

    // Null for a path that is not in the table.
    std::shared_ptr<ShaderAsset> GetShader(const std::string& assetPath) const;
    std::shared_ptr<MaterialAsset> GetMaterial(const std::string& assetPath) const;
    std::shared_ptr<FontAsset> GetFont(const std::string& assetPath) const;

    void Dispose() override;

private:
    std::map<std::string, std::shared_ptr<ShaderAsset>> shaderCacheDict;
    std::map<std::string, std::shared_ptr<MaterialAsset>> materialCacheDict;
    std::map<std::string, std::shared_ptr<FontAsset>> fontCacheDict;
};

}  // namespace tarvexo
