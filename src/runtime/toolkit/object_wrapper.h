// Lets a scene object appear inside a Graph, between the widgets below and above it, and take clicks there.
// The object leaves the world's cameras while it is wrapped.
#pragma once

#include <memory>

#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class SceneObject;
class SubtreeView;

// The object's local position is in pixels from the graph's Position(), y up. An object made for the world, where a
// unit is 100 pixels, therefore needs a local scale of 100.
class ObjectWrapper : public Tracked {
public:
    ObjectWrapper();
    // Destroys the object that it still holds.
    ~ObjectWrapper() override;

    Handle<SceneObject> Target() const;
    // Keeps the new object's local pose. The old one is let go of, not destroyed. Null only lets go.
    void SetTarget(SceneObject* target);

private:
    friend class Graph;

    std::unique_ptr<SubtreeView> view_;
};

}  // namespace tarvexo
