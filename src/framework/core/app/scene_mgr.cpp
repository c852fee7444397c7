/*
 * A move has two halves: SetScene leaves the old scene and enters the new one within the call,
 * then SceneSwitchMgr waits and calls the new scene's SwitchSceneComplete with the payload.
 * Lookups go through Find, a linear search by scene index. m_currScene is a plain pointer to a
 * scene that sceneDict owns, so it must be cleared before that scene goes.
 */
#include "framework/core/app/scene_mgr.h"

#include <stdexcept>
#include <utility>

#include "framework/core/app/scene_switch_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/ui/ui_mgr.h"

namespace tarvexo {

void SceneMgr::AddScene(std::unique_ptr<BaseScene> scene) {
    // A scene whose index is taken is not moved from, so it is destroyed along with the parameter.
    if (!Find(scene->SceneIdx())) sceneDict.push_back(std::move(scene));
}

void SceneMgr::InitialMain(const Payload& param) {
    if (sceneDict.empty()) return;
    LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", DefaultMainSceneIdx);
    BaseScene* scene = GetScene(DefaultMainSceneIdx);
    if (!SetScene(scene)) return;
    SceneSwitchMgr::Instance().SwitchInitialScene(DefaultMainSceneIdx, {scene, &BaseScene::SwitchSceneComplete}, param);
}

void SceneMgr::SwitchScene(int sceneIdx, const Payload& param) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", sceneIdx);
    BaseScene* scene = GetScene(sceneIdx);
    if (!SetScene(scene)) return;
    // Comes after SetScene, so a refused switch leaves the open UI alone.
    if (UIMgr::HasInstance()) UIMgr::Instance().SwitchSceneCloseAllUI();
    SceneSwitchMgr::Instance().SwitchScene(sceneIdx, {scene, &BaseScene::SwitchSceneComplete}, param);
}

BaseScene* SceneMgr::Find(int sceneIdx) const {
    for (const auto& scene : sceneDict) {
        if (scene->SceneIdx() == sceneIdx) return scene.get();
    }
    return nullptr;
}

BaseScene* SceneMgr::GetScene(int sceneIdx) const {
    BaseScene* scene = Find(sceneIdx);
    if (!scene) LogUtil::LogErrorFormat("[SceneMgr]No Have This Scene: {0}", sceneIdx);
    return scene;
}

bool SceneMgr::SetScene(BaseScene* scene) {
    if (!scene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
        return false;
    }
    if (scene == m_currScene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
        return false;
    }
    // During Leave, GetCurrScene() still returns the old scene; during Enter it already returns
    // the new one.
    if (m_currScene) m_currScene->Leave();
    m_currScene = scene;
    scene->Enter();
    return true;
}

int SceneMgr::GetCurrSceneIdx() const {
    if (!m_currScene) throw std::logic_error("No logical scene has been entered");
    return m_currScene->SceneIdx();
}

bool SceneMgr::IsInThisScene(int sceneIdx) const {
    return m_currScene && m_currScene->SceneIdx() == sceneIdx;
}

AssetLoader* SceneMgr::GetCurrLoader() const {
    return m_currScene ? m_currScene->GetLoader() : nullptr;
}

void SceneMgr::Dispose() {
    BaseMgr::Dispose();
    m_currScene = nullptr;
    // The list is emptied before the loop, so a lookup made while a scene is being disposed finds
    // nothing.
    for (auto& scene : std::exchange(sceneDict, {})) {
        scene->StopListening();
        scene->Dispose();
        Retire(std::move(scene));
    }
}

}  // namespace tarvexo
