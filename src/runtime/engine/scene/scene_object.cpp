/*
 * Keeps the tree of scene objects: who owns whom, which are active, and where they stand. An
 * object in the tree is owned by its parent's children_ or by SceneLoop's roots, and parent_ is a
 * bare pointer back. Poses are stored relative to the parent, and world values are worked out by
 * climbing the tree on each call. Whether an object is active in the scene is stored instead, so
 * SetActive and SetParent both end in RefreshActive.
 */
#include "runtime/engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/engine/scene/scene_loop.h"
#include "runtime/engine/templates/object_builder.h"
#include "runtime/engine/time.h"

namespace tarvexo {
namespace {

// A flattened axis cannot be undone; it keeps the value.
float Unscale(float value, float scale) {
    return scale == 0.0f ? value : value / scale;
}

}  // namespace

int SceneLayer::FromName(std::string_view name) {
    if (name == "Default") return kDefault;
    return name == "UI" ? kUi : -1;
}

SceneObject::SceneObject(Passkey, std::string name) : name_(std::move(name)) {}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(Passkey{}, std::move(name));
    object->parent_ = parent;
    object->activeInScene_ = !parent || parent->activeInScene_;
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    return ObjectBuilder::Clone(*this, parent);
}

void SceneObject::Destroy(float delay) {
    if (delay > 0.0f) {
        // The object is not doomed yet: Destroy(2) at time 10 queues it at 12, and until then this
        // call leaves IsDoomed as it was.
        SceneLoop::Get().invokes.Add({Action(this, [this] { Destroy(); }), Time::PreciseNow() + delay});
    } else if (!std::exchange(doomed_, true)) {
        SceneLoop::Get().doomedObjects.emplace_back(this);
    }
}

void SceneObject::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

bool SceneObject::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActive();
}

// All flags change before any hook runs, so every hook sees a consistent tree.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    if (!activeInScene_) {
        for (Component* component : affected) component->StopAllRoutines();
    }
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool activeInScene = active_ && (!parent_ || parent_->activeInScene_);
    // A child's flag depends on nothing but its own active_ and this flag, so an unchanged flag
    // ends the walk. A child switched off by itself stays off when its parent comes back, and its
    // subtree is skipped.
    if (activeInScene == activeInScene_) return;
    activeInScene_ = activeInScene;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->PropagateActive(affected);
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

SceneObject::List& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : SceneLoop::Get().roots;
}

// The caller becomes the owner, and dropping the result frees the object. parent_ is cleared last,
// because Siblings and SiblingIndex both read it; the object must still be in that list.
std::unique_ptr<SceneObject> SceneObject::TakeFromSiblings() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || !IsAlive()) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // World values depend on the old parent, so they are read before the move.
    const Vec3 position = Position();
    const Vec3 angles = Angles();
    const Vec3 scale = WorldScale();
    std::unique_ptr<SceneObject> self = TakeFromSiblings();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    if (keepWorldPose) {
        SetPosition(position);
        SetAngles(angles);
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1.0f);
        // With a world scale of 6 under a parent of 2, the local scale becomes 3; under a parent
        // flattened to 0 it becomes 6.
        scale_ = {Unscale(scale.x, outer.x), Unscale(scale.y, outer.y), Unscale(scale.z, outer.z)};
    }
    // Last, so that hooks set off by the new parent's active state find the object in place with
    // its final pose.
    RefreshActive();
}

void SceneObject::DetachChildren() {
    // Children() is a copy; SetParent erases from children_ itself.
    for (SceneObject* child : Children()) child->SetParent(nullptr);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children_[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // In [a b c d], a sent to 2 gives [b c a d]; d sent to 1, by the other branch, gives [a d b
    // c].
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::MoveToLast() {
    // One past the end, which the clamp turns into the last place.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto follow = [&](SceneObject* next) {
        return !next || slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1));
    };
    if (name == ".") return follow(const_cast<SceneObject*>(this));
    if (name == "..") return follow(parent_);
    for (const auto& child : children_) {
        if (child->name_ != name) continue;
        // Siblings of the same name are tried in turn: with two children "Panel", "Panel/Icon"
        // finds the Icon of the second if the first has none.
        if (SceneObject* found = follow(child.get())) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
    SceneObject* found = Find(path);
    if (!found) throw std::out_of_range(Path() + " has no child \"" + std::string(path) + "\"");
    return *found;
}

void SceneObject::ThrowMissingComponent(std::string_view path) const {
    // Require throws first if the object itself is missing, so this message means that it exists.
    throw std::out_of_range(Require(path).Path() + " lacks the component that was asked for");
}

// Depth first: a match below the first child comes before the second child itself.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Rotate(Vec3 degrees) {
    // glm::mod rounds down, so 10 - 30 gives 340 and 350 + 20 gives 10.
    angles_ = glm::mod(angles_ + degrees, 360.0f);
}

Vec3 SceneObject::Position() const {
    return parent_ ? parent_->LocalToWorld(position_) : position_;
}
void SceneObject::SetPosition(Vec3 position) {
    position_ = parent_ ? parent_->WorldToLocal(position) : position;
}
Vec3 SceneObject::Angles() const {
    // Added axis by axis, not composed as rotations, which lets SetAngles undo it by subtraction.
    return parent_ ? parent_->Angles() + angles_ : angles_;
}
void SceneObject::SetAngles(Vec3 angles) {
    angles_ = parent_ ? angles - parent_->Angles() : angles;
}
Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Affine SceneObject::LocalTransform() const {
    const Affine upright{scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    // With no angles the product below reduces to scale and translation, so the cosines are
    // spared.
    if (angles_.x == 0.0f && angles_.y == 0.0f && angles_.z == 0.0f) return upright;
    // A turn of 60 degrees about y halves the width, one about x the height.
    const Vec2 foreshortening{std::cos(angles_.y * kRadiansPerDegree), std::cos(angles_.x * kRadiansPerDegree)};
    // The rightmost applies first: scale, turn in the plane, foreshorten, move.
    return Affine::Translation(position_) * Affine::Scaling(foreshortening) * Affine::Rotation(angles_.z) *
           Affine::Scaling(scale_);
}

Affine SceneObject::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    // Depth takes no part in the 2D transform: a z of 2 with scale 3 and position 5 gives 11, and
    // WorldToLocal turns 11 back into 2.
    const Vec3 inParent{LocalTransform().Apply(point), position_.z + point.z * scale_.z};
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = parent_ ? parent_->WorldToLocal(point) : point;
    // A zero scale in x or y leaves no inverse; then just the translation is undone.
    const Affine undo = LocalTransform().Inverse().value_or(Affine::Translation(-position_));
    return {undo.Apply(inParent), Unscale(inParent.z - position_.z, scale_.z)};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->object_ = this;
    // Kept by address, so the type must outlive the component, as the static from
    // ComponentType::Of does.
    component->type_ = &type;
    return *components_.emplace_back(std::move(component));
}

std::vector<Component*> SceneObject::ComponentsOfSubtree(bool includeInactive) const {
    std::vector<Component*> found;
    // Taken even if this object is inactive; includeInactive governs only what lies below.
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(includeInactive, found);
    return found;
}

void SceneObject::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
    if (!active_ && !includeInactive) return;
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(includeInactive, found);
}

}  // namespace tarvexo
