#include "framework/core/util/engine_util.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/engine/templates/template.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {
namespace {

void SetLayerOfActiveTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) {
        if (child->IsActive()) SetLayerOfActiveTree(*child, layer);
    }
}

}  // namespace

SceneObject& EngineUtil::Instantiate(const Template& original) {
    return original.Instantiate();
}

void EngineUtil::Destroy(const Handle<SceneObject>& object, float delay) {
    if (object) object->Destroy(delay);
}

SceneObject* EngineUtil::RecursionFind(SceneObject& object, std::string_view name) {
    return object.Name() == name ? &object : object.FindDescendant(name);
}

void EngineUtil::RecursionFindTransforms(const std::vector<std::string>& names, SceneObject& object,
                                         std::vector<SceneObject*>& found) {
    if (std::ranges::find(names, object.Name()) != names.end()) found.push_back(&object);
    if (found.size() >= names.size()) return;
    for (SceneObject* child : object.Children()) RecursionFindTransforms(names, *child, found);
}

void EngineUtil::SetSortingOrder(SceneObject& object, int order) {
    for (Visual* visual : object.GetComponentsInChildren<Visual>()) visual->sortingOrder = order;
}

void GameObjectExtend::SetLayer(SceneObject& object, std::string_view layerName) {
    const int layer = SceneLayer::FromName(layerName);
    if (layer < 0) throw std::invalid_argument("There is no layer named " + std::string(layerName));
    SetLayerOfActiveTree(object, layer);
}

SceneObject& GameObjectChainExtend::Show(SceneObject& object) {
    object.SetActive(true);
    return object;
}

SceneObject& GameObjectChainExtend::Hide(SceneObject& object) {
    object.SetActive(false);
    return object;
}

SceneObject& GameObjectChainExtend::Name(SceneObject& object, std::string name) {
    object.SetName(std::move(name));
    return object;
}

SceneObject& GameObjectChainExtend::Layer(SceneObject& object, std::string_view layerName) {
    GameObjectExtend::SetLayer(object, layerName);
    return object;
}

SceneObject& GameObjectChainExtend::SortingOrder(SceneObject& object, int order) {
    EngineUtil::SetSortingOrder(object, order);
    return object;
}

}  // namespace tarvexo
