/*
 * Searches the tree on demand, starting from the roots that SceneLoop holds; no index is kept, so
 * each search walks the objects anew. A path search gives the first name to Match, which leaves
 * the rest to SceneObject::Find, while tag searches filter ActiveObjects. Load dooms the old top
 * objects and builds the new ones beside them in the same call.
 */
#include "runtime/engine/scene/scene.h"

#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/scene_loop.h"
#include "runtime/engine/templates/template.h"

namespace tarvexo {
namespace {

void CollectActive(SceneObject& object, std::vector<SceneObject*>& found) {
    if (!object.IsActive()) return;
    found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectActive(object.Child(i), found);
}

// The active object at `path`, whose first name must be this object's.
SceneObject* Match(SceneObject& object, std::string_view path) {
    // For "Hud/Lamp", "Hud" is compared here and "Lamp" is sought below; without a slash the whole
    // path is the name.
    const std::size_t slash = path.find('/');
    if (object.Name() != path.substr(0, slash)) return nullptr;
    SceneObject* found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
    // SceneObject::Find passes through inactive objects too, hence the test.
    return found && found->IsActiveInScene() ? found : nullptr;
}

}  // namespace

const std::string& Scene::Name() {
    return SceneLoop::Get().sceneName;
}

void Scene::Load(std::string name) {
    for (SceneObject* root : Roots()) {
        if (!root->IsKeptAcrossScenes()) root->Destroy();
    }
    SceneLoop::Get().sceneName = std::move(name);
    if (const auto content = Resources::Load<Template>("Scenes/" + Name())) content->Instantiate();
}

std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : SceneLoop::Get().roots) roots.push_back(root.get());
    return roots;
}

std::vector<SceneObject*> Scene::ActiveObjects() {
    std::vector<SceneObject*> found;
    for (const auto& root : SceneLoop::Get().roots) CollectActive(*root, found);
    return found;
}

SceneObject* Scene::Find(std::string_view path) {
    const bool fromTop = path.starts_with('/');
    if (fromTop) path.remove_prefix(1);
    std::vector<SceneObject*> byDepth = Roots();
    // The list doubles as a breadth-first queue: children are appended behind their whole level.
    // Indexed, as push_back may move the elements.
    for (std::size_t next = 0; next < byDepth.size(); ++next) {
        SceneObject& object = *byDepth[next];
        if (!object.IsActive()) continue;
        if (SceneObject* found = Match(object, path)) return found;
        for (int i = 0; !fromTop && i < object.ChildCount(); ++i) byDepth.push_back(&object.Child(i));
    }
    return nullptr;
}

// The first in tree order, so a deep object under the first root comes before the second root.
SceneObject* Scene::FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found = ActiveObjects();
    std::erase_if(found, [tag](const SceneObject* object) { return object->Tag() != tag; });
    return found;
}

}  // namespace tarvexo
