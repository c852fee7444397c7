// The bases of a small entity-component world. They fix only the names and the links: the world calls its systems
// itself, and all behaviour is the game's.
#pragma once

#include <cstdint>

#include "runtime/engine/lifetime/tracked.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

// Overrides whichever of Component's hooks it needs.
class BaseECSWorld : public Component {};

class BaseSystem : public Tracked {
public:
    BaseSystem() = default;
    explicit BaseSystem(BaseECSWorld& world) : baseWorld(world) {}

    virtual void Init() {}
    virtual void Dispose() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    Handle<BaseECSWorld> baseWorld;
};

class BaseEntity : public Tracked {
public:
    virtual void Init() {}
    virtual void Dispose() {}

    std::uint32_t instId = 0;
};

class BaseComponent : public Tracked {
public:
    virtual void Dispose() {}

    Handle<BaseEntity> baseEntity;
};

// A part of an entity that lives on a scene object.
class BaseMonoComponent : public Component {
public:
    Handle<BaseEntity> baseEntity;
};

}  // namespace tarvexo
