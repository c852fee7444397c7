// A named node of the scene with a place (y up) and components. Its parent, or the scene, owns it; keep a Handle to it.
// Destruction waits for the end of the frame, so a reference obtained in a frame is good for that frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

namespace SceneLayer {
inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
// -1 for a name other than "Default" and "UI".
int FromName(std::string_view name);
constexpr int Mask(int layer) {
    return layer < 0 ? -1 : 1 << layer;
}
}  // namespace SceneLayer

class SceneObject final : public Tracked {
    struct Passkey {};

public:
    // A null parent means the top of the scene.
    static SceneObject& Make(std::string name, SceneObject* parent = nullptr);
    SceneObject(Passkey, std::string name);

    // A copy named with "(Clone)", with this one's local placement, children and described fields. References within
    // the subtree point into the copy.
    SceneObject& Clone(SceneObject* parent = nullptr) const;

    // With its subtree, at the end of this frame or of the one in which `delay` scaled seconds have passed. Until then
    // it works, and handles to it hold.
    void Destroy(float delay = 0.0f);
    void DestroyChildren();
    // Whether it or an ancestor goes at the end of this frame.
    bool IsDoomed() const;
    // Only matters at the top of the scene.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool IsActive() const { return active_; }
    // It and all its ancestors are active.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    // ---- Tree

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    // Becomes the last child. Throws if `parent` lies in this subtree.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    void DetachChildren();
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws for an index out of range.
    SceneObject& Child(int index) const;
    // A copy, so the tree may change during a loop over it.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    // A child by name or by a path such as "a/b" (with "." and ".."), active or not.
    SceneObject* Find(std::string_view path) const;
    // The same for a child that must be there; throws with both paths.
    SceneObject& Require(std::string_view path) const;
    // Depth first, active or not, excluding this object.
    SceneObject* FindDescendant(std::string_view name) const;

    // ---- Placement. Angles are degrees; turning about x or y foreshortens the object, as when a card flips.

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position) { position_ = position; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    Vec3 LocalAngles() const { return angles_; }
    void SetLocalAngles(Vec3 angles) { angles_ = angles; }
    void Rotate(Vec3 degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 Angles() const;
    void SetAngles(Vec3 angles);
    Vec3 WorldScale() const;

    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    // ---- Components. T may also be a base class or an interface.

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), ComponentType::Of<T>()).RunCreationHooks();
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    // The component of the child at `path` ("." for this object); throws when either is missing.
    template <class T>
    T& Require(std::string_view path) const {
        T* component = Require(path).template GetComponent<T>();
        if (!component) ThrowMissingComponent(path);
        return *component;
    }

    // On this object or the nearest ancestor.
    template <class T>
    T* GetComponentInParents() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParents<T>();
    }

    // On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsOfSubtree(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

private:
    friend class SceneLoop;
    friend class ObjectBuilder;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    std::vector<Component*> ComponentsOfSubtree(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissingComponent(std::string_view path) const;
    List& Siblings() const;
    std::unique_ptr<SceneObject> TakeFromSiblings();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    std::string name_;
    std::string tag_ = "Untagged";
    SceneObject* parent_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0.0f};
    Vec3 scale_{1.0f};
    Vec3 angles_{0.0f};
    int layer_ = SceneLayer::kDefault;
    bool active_ = true;
    bool activeInScene_ = true;
    bool keptAcrossScenes_ = false;
    bool doomed_ = false;
};

}  // namespace tarvexo
