// Makes scene-object trees from expanded templates and from other trees. No hook runs until the whole tree stands.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

struct TemplateNode;

class ObjectBuilder {
public:
    static SceneObject& Instantiate(const std::shared_ptr<const TemplateNode>& root, SceneObject* parent);
    static void Check(const std::shared_ptr<const TemplateNode>& root);
    static SceneObject& Clone(const SceneObject& original, SceneObject* parent);

private:
    using Copies = std::map<const Tracked*, Tracked*>;

    // Owns a tree until it is finished, and takes it out of the scene if it never is.
    struct Discard {
        void operator()(SceneObject* object) const;
    };
    using Draft = std::unique_ptr<SceneObject, Discard>;

    static Draft Build(const std::shared_ptr<const TemplateNode>& root);
    static void BuildObject(SceneObject& object, const std::shared_ptr<const TemplateNode>& node);
    static void ReadFields(Component& component);
    static void ReadContent(Component& component);

    static void CopyObject(const SceneObject& from, SceneObject& to, Copies& copies);
    static void CopyFields(Component& from, Component& to, const Copies& copies);

    static SceneObject& Finish(Draft draft, SceneObject* parent);
    static void CollectChildrenFirst(const SceneObject& object, std::vector<Component*>& found);
};

}  // namespace tarvexo
