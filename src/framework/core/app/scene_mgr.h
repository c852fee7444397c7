// Owns the logical scenes and moves between them. A failed move is logged and leaves the current scene as it is.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "framework/core/app/base_scene.h"

namespace tarvexo {

class SceneMgr final : public BaseMgr<SceneMgr> {
public:
    static constexpr int DefaultMainSceneIdx = 0;

    // The first scene of an index stays.
    void AddScene(std::unique_ptr<BaseScene> scene);
    template <class... Scenes>
    void AddScene() {
        (AddScene(Create<Scenes>()), ...);
    }

    // Both enter the scene at once; its OnSwitchSceneComplete follows a moment later.
    void InitialMain(const Payload& param = {});
    void SwitchScene(int sceneIdx, const Payload& param = {});

    BaseScene* GetScene(int sceneIdx) const;
    bool SetScene(BaseScene* scene);

    BaseScene* GetCurrScene() const { return m_currScene; }
    // Throws before the first scene is entered.
    int GetCurrSceneIdx() const;
    bool IsInThisScene(int sceneIdx) const;
    // Null before the first scene is entered.
    AssetLoader* GetCurrLoader() const;

    void Dispose() override;

private:
    BaseScene* Find(int sceneIdx) const;

    std::vector<std::unique_ptr<BaseScene>> sceneDict;
    BaseScene* m_currScene = nullptr;
};

}  // namespace tarvexo
