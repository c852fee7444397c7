// Small pictures thrown from an object: a burst at the start, a steady stream, or both. Lengths are design pixels with
// y down, angles degrees clockwise from the right, and a Vec2 named as a range holds the least and the most.
// It plays from the start whenever it becomes enabled, in scaled time, and never draws on the game's random source.
#pragma once

#include <vector>

#include "runtime/engine/draw/graphic.h"
#include "runtime/engine/random.h"
#include "runtime/engine/visual/visual.h"

namespace tarvexo {

class ParticleSystem : public Visual {
public:
    static void Describe(FieldList& fields);

    // Each also applies to the systems beneath this one. Stop ends the emission and lets the living ones finish.
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Paint(Painter& painter) const override;

    std::vector<Graphic> graphics;  // one of them for each particle; none means a disc
    std::vector<Color> colors;      // likewise; none means white
    bool additive = false;

    bool autoPlay = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;  // a second
    int maxParticles = 300;
    Vec2 area{0, 0};  // the box round the object in which they appear

    Vec2 lifeRange{0.6f, 0.9f};
    Vec2 speedRange{100, 200};
    Vec2 angleRange{0, 360};
    Vec2 sizeRange{16, 24};
    Vec2 spinRange{0, 0};  // a second; one that spins also starts at any angle
    Vec2 gravity{0, 0};
    float drag = 0;
    float endScale = 1;
    float fadeIn = 0;  // shares of the life
    float fadeOut = 0.4f;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age, life, size, angle, spin;
        float graphicPick, colorPick;
    };

    void Start();
    void Emit(int count);

    std::vector<Particle> particles_;
    RandomStream random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float clock_ = 0;
    float owed_ = 0;  // the fraction of a particle that the stream has not emitted yet
};

}  // namespace tarvexo
