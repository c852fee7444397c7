/*
 * Emits, moves and draws short-lived particles. Start resets the clock and the random stream; each
 * OnFrame then ages the living particles before it works out how many new ones are due and has
 * Emit create them. Paint derives fading and scaling from a particle's age alone. Play, Stop and
 * Clear act on all the systems that the object's child search returns, so an effect built of
 * several is controlled as one.
 */
#include "runtime/engine/visual/particle_system.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/time.h"
#include "runtime/engine/visual/visual_fields.h"

namespace tarvexo {
namespace {

// Of the largest size, so that all of a system's particles share a few rasters.
constexpr float kSizeSteps = 8;

// Maps a pick from 0 to 1 onto the list: of 3 choices, 0.5 gives index 1, and 1.0 would give 3 but
// is held at 2.
template <class T>
const T& Pick(const std::vector<T>& choices, float pick, const T& fallback) {
    if (choices.empty()) return fallback;
    return choices[std::min(static_cast<size_t>(pick * static_cast<float>(choices.size())), choices.size() - 1)];
}

}  // namespace

// Some names differ from their members, such as "pictures" for graphics and "life" for lifeRange.
void ParticleSystem::Describe(FieldList& fields) {
    Visual::Describe(fields);
    fields.Add("pictures", &ParticleSystem::graphics)
        .Add("colors", &ParticleSystem::colors)
        .Add("additive", &ParticleSystem::additive)
        .Add("autoPlay", &ParticleSystem::autoPlay)
        .Add("loop", &ParticleSystem::loop)
        .Add("delay", &ParticleSystem::delay)
        .Add("duration", &ParticleSystem::duration)
        .Add("burst", &ParticleSystem::burst)
        .Add("rate", &ParticleSystem::rate)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("area", &ParticleSystem::area)
        .Add("life", &ParticleSystem::lifeRange)
        .Add("speed", &ParticleSystem::speedRange)
        .Add("angle", &ParticleSystem::angleRange)
        .Add("size", &ParticleSystem::sizeRange)
        .Add("spin", &ParticleSystem::spinRange)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("drag", &ParticleSystem::drag)
        .Add("endScale", &ParticleSystem::endScale)
        .Add("fadeIn", &ParticleSystem::fadeIn)
        .Add("fadeOut", &ParticleSystem::fadeOut)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(true)) system->Start();
}

// Only emission ends; living particles move on until their life is over.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(true)) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(true)) system->particles_.clear();
}

// Particles of an earlier play are kept and still count towards maxParticles.
void ParticleSystem::Start() {
    // No two plays look alike, yet a run still replays exactly.
    static uint64_t plays = 0;
    random_ = RandomStream(++plays * 7919);
    emitting_ = burstDue_ = true;
    clock_ = -delay;
    owed_ = 0;
}

void ParticleSystem::OnEnabled() {
    if (autoPlay) Start();
}

void ParticleSystem::OnDisabled() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::OnFrame() {
    const float seconds = Time::Delta();
    // Exponential decay makes drag independent of the frame rate: two frames of 0.01 s slow a
    // particle as much as one of 0.02 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    // Time spent in the delay earns nothing: a clock going from -0.01 to 0.02 counts as 0.02 s.
    const float before = std::max(clock_, 0.0f);
    clock_ += seconds;
    // Returning here keeps burstDue_ set, so the first burst waits for the delay to pass.
    if (clock_ < 0) return;
    // The fraction is carried over, or low rates would never emit: at 50 a second, a frame of 0.03
    // s owes 1.5, emits 1 and keeps 0.5.
    owed_ += rate * ((loop ? clock_ : std::min(clock_, duration)) - before);
    const float due = std::floor(owed_);
    owed_ -= due;
    Emit(static_cast<int>(due) + (burstDue_ ? burst : 0));
    // A wrapped loop bursts in the next frame, once even if this frame spanned several durations.
    burstDue_ = loop && clock_ >= duration;
    if (burstDue_) clock_ = duration > 0 ? std::fmod(clock_, duration) : 0;
    // A duration of 0 without looping thus gives a single burst and nothing from the rate.
    emitting_ = loop || clock_ < duration;
}

// What exceeds maxParticles is dropped, not owed. The draws from random_ must keep their order, or
// the same seed gives another picture.
void ParticleSystem::Emit(int count) {
    const auto within = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    // For sizes from 10 to 40 the step is 5, so 23 becomes 25. The floor of 1 keeps the step above
    // zero.
    const float sizeStep = std::max({sizeRange.x, sizeRange.y, 1.0f}) / kSizeSteps;
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        Particle& particle = particles_.emplace_back();
        // An area 200 wide gives positions from -100 to 100, centred on the origin.
        particle.position.x = within({-area.x, area.x}) / 2;
        particle.position.y = within({-area.y, area.y}) / 2;
        const float heading = within(angleRange) * kRadiansPerDegree;
        particle.velocity = Vec2(std::cos(heading), std::sin(heading)) * within(speedRange);
        particle.life = within(lifeRange);
        particle.size = std::round(within(sizeRange) / sizeStep) * sizeStep;
        particle.spin = within(spinRange);
        particle.angle = particle.spin != 0 ? within({0, 360}) : 0;
        // Kept as fractions and turned into an index at each paint, so the lists may change length
        // while the particle lives.
        particle.graphicPick = within({0, 1});
        particle.colorPick = within({0, 1});
    }
}

void ParticleSystem::Paint(Painter& painter) const {
    static const Graphic disc = Shape::Box(Color::White(), Shape::kRound);
    static constexpr Color kWhite;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const Painter::Scope scope(painter);
        if (fadeIn > 0) painter.Fade(progress / fadeIn);
        // With fadeOut 0.25 the value drops below 1 from three quarters of the life on; at
        // progress 0.9 it is 0.4.
        if (fadeOut > 0) painter.Fade((1 - progress) / fadeOut);
        painter.Translate(particle.position);
        painter.Rotate(particle.angle);
        painter.Scale(Vec2(Lerp(1.0f, endScale, progress)));
        painter.Draw(Pick(graphics, particle.graphicPick, disc), Rect::Around({0, 0}, Vec2(particle.size)),
                     {.color = Pick(colors, particle.colorPick, kWhite), .keepAspect = true, .additive = additive});
    }
}

TARVEXO_COMPONENT(ParticleSystem);

}  // namespace tarvexo
