// The base of every component that is seen: sprites, texts, particles, skeletons and canvas widgets. A visual paints in
// design pixels with y down from its object's origin, whatever space the object lives in.
#pragma once

#include <string>

#include "runtime/engine/math.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class Painter;

// What an object's visuals pass on to its descendants.
struct Inheritance {
    Affine toView;          // from the object's own space (y up)
    float pressScale = 1;   // for this object's subtree, seen but not hit
    bool inPixels = false;  // a unit is a design pixel, as on a canvas; in the world it is a hundred
    bool clips = false;
    Rect clip;  // in the view
    float alpha = 1;
    bool grey = false;
    bool hittable = true;
    bool interactable = true;
};

class Visual : public Component {
public:
    static constexpr float kWorldPixelsPerUnit = 100;

    static void Describe(FieldList& fields);

    void SetMaterialAlpha(float alpha) { materialColor.a = alpha; }

    virtual void Paint(Painter& /*painter*/) const {}
    // Runs before any visual of the same object is painted.
    virtual void Bequeath(Inheritance& /*inheritance*/) const {}
    // Whether a press at this point of the painted space stops here.
    virtual bool Covers(Vec2 /*point*/) const { return false; }

    // For the driver: where it is in the painted space, the text that the player reads, and whether it takes taps.
    virtual Rect Area() const { return {}; }
    virtual std::string VisibleText() const { return {}; }
    virtual bool TakesTaps() const { return false; }

    // Higher is in front; among equals, the nearer (smaller z) and then the later in the tree.
    int sortingOrder = 0;
    // Multiplies all that this visual paints.
    Color materialColor;
    // 0 means 1 on a canvas and 100 elsewhere.
    float pixelsPerUnit = 0;
};

}  // namespace tarvexo
