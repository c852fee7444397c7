/*
 * Makes the input object at boot and keeps it alive across scene changes, with an instance of the
 * preset below it.
 */
#include "framework/core/app/engine_event_system.h"

#include "framework/core/debug/log_util.h"
#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/template.h"

namespace tarvexo {
namespace {

constexpr const char* kPreset = "Preset/EngineEventSystem/EngineEventSystem";

}  // namespace

void EngineEventSystem::OnCreated() {
    SingletonMonoSimple::OnCreated();
    Object().KeepAcrossScenes();
    // A preset that does not load is no error here: eventObj stays empty and the start goes on.
    if (const auto preset = Resources::Load<Template>(kPreset)) eventObj = preset->Instantiate(&Object());
    LogUtil::Log("[EngineEventSystem]Init");
}

void PreApp::InitEngineEventSystem() {
    SceneObject::Make(AppObjConst::EngineEventSystemGoName).AddComponent<EngineEventSystem>();
    LogUtil::Log("[PreApp]InitEngineEventSystem");
}

}  // namespace tarvexo
