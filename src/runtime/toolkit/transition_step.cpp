/*
 * Carries out one step of a transition on one widget. Reset() prepares it for a play, Begin()
 * notes the value found and does the one-off actions, and ShowAt() turns time into progress, which
 * ShowProgress() turns into a value. Read() and Write() are the only places that map a step's kind
 * to a widget property. A step whose target is gone changes nothing.
 */
#include "runtime/toolkit/transition_step.h"

#include <cmath>
#include <limits>

#include "runtime/engine/log.h"
#include "runtime/toolkit/page_binding.h"
#include "runtime/toolkit/stage.h"

namespace tarvexo {
namespace {

constexpr Vec2 kDefaultShake{8, 8};
constexpr Vec2 kShakeRadiansPerSecond{57, 43};

std::optional<Vec2> ValueOf(const std::vector<float>& numbers) {
    // A single number fills both components: 5 gives (5, 5).
    return numbers.empty() ? std::nullopt : std::optional(Vec2(numbers.front(), numbers.back()));
}

}  // namespace

Transition::Step::Step(Panel& owner, const StepDesc& description)
    : from(ValueOf(description.from)),
      to(ValueOf(description.to)),
      description_(description),
      target_(description.target.empty() ? Handle<Widget>(owner) : owner.GetChild(description.target)),
      rest_(Read()) {
    if (const auto ease = ParseEase(description.ease)) {
        ease_ = *ease;
    } else if (!description.ease.empty()) {
        Log::Error(description.place + ": there is no ease '" + description.ease + "'");
    }
}

float Transition::Step::End() const {
    if (IsEndless()) return std::numeric_limits<float>::infinity();
    // A start of 1 and three runs of 0.5 end at 2.5.
    return description_.start + description_.duration * static_cast<float>(description_.repeat);
}

bool Transition::Step::ChangesSameAs(const Step& other) const {
    return target_ == other.target_ && description_.kind == other.description_.kind;
}

// Places and sizes follow the layout, so their rest is wherever a play finds them; the others rest as the XML says.
void Transition::Step::Reset() {
    phase = Phase::Waiting;
    found_.reset();
    // A move keeps its rest as an offset from the layout slot: position (110, 20) in slot (100,
    // 20) gives (10, 0). For a resize Slot() is zero.
    if (description_.kind == StepKind::Move || description_.kind == StepKind::Resize) rest_ = Read() - Slot();
}

void Transition::Step::ShowOpening() const {
    if (from) Write(*from);
}

void Transition::Step::Begin() {
    phase = Phase::Running;
    // Kept for the whole play, so repeated runs of the transition start from the same value and
    // not from where the last one ended.
    if (!found_) found_ = Read();
    if (description_.kind == StepKind::Sound) Stage::Instance().PlaySound(description_.name);
    if (description_.kind == StepKind::Set) SetAttributes();
    // A sound needs no target and has played by now.
    if (description_.kind != StepKind::Play || !target_) return;
    const auto panel = target_.As<Panel>();
    if (const auto other = panel ? panel->GetTransition(description_.name) : nullptr) {
        other->Play();
    } else {
        Log::Error(description_.place + ": there is no transition '" + description_.name + "'");
    }
}

void Transition::Step::SetAttributes() const {
    if (!target_) return;
    for (const auto& [name, value] : description_.attributes) ApplyAttribute(*target_, name, value, description_.place);
}

void Transition::Step::ShowAt(float time) const {
    // Also keeps a zero duration out of the division below. An even number of yoyo runs ends back
    // at the start, progress 0; otherwise the step ends at 1.
    if (time >= End() || description_.duration <= 0) {
        return ShowProgress(description_.yoyo && description_.repeat % 2 == 0 ? 0 : 1);
    }
    // With start 1 and duration 0.5, time 1.85 is 1.7 runs, so progress is 0.7. With yoyo the
    // second run goes backwards and gives 0.3.
    const float runs = (time - description_.start) / description_.duration;
    const float progress = runs - std::floor(runs);
    ShowProgress(description_.yoyo && std::fmod(runs, 2.0f) >= 1 ? 1 - progress : progress);
}

void Transition::Step::ShowProgress(float progress) const {
    if (description_.kind == StepKind::Shake) {
        const Vec2 angle = kShakeRadiansPerSecond * progress * description_.duration;
        // The swing shrinks evenly and is zero at progress 1, so a shake leaves no shift behind.
        // Halfway through, the default reaches 4 at most.
        return Write(to.value_or(kDefaultShake) * (1 - progress) * Vec2(std::sin(angle.x), std::sin(angle.y)));
    }
    const Vec2 end = to.value_or(Rest());
    // The end is written exactly, untouched by easing or rounding. Without a "from" the step
    // starts at the value found; without a "to" it ends at rest.
    Write(progress == 1 ? end : Lerp(from.value_or(found_.value_or(Rest())), end, ApplyEase(ease_, progress)));
}

void Transition::Step::SkipToEnd() {
    // A finished step has already left its value and is not applied again.
    if (phase == Phase::Done) return;
    // A step that never began needs its starting value too, as a yoyo may end there. Earlier steps
    // have been skipped by then, so it finds their results.
    if (!found_) found_ = Read();
    // Attributes are a lasting result and must be applied; sounds and nested transitions are left
    // out.
    if (description_.kind == StepKind::Set) SetAttributes();
    ShowAt(End());
    phase = Phase::Done;
}

void Transition::Step::ShowRest() const {
    Write(Rest());
}

Vec2 Transition::Step::Slot() const {
    return target_ && description_.kind == StepKind::Move ? target_->slot_ : Vec2(0, 0);
}

Vec2 Transition::Step::Read() const {
    if (!target_) return {0, 0};
    switch (description_.kind) {
        case StepKind::Move:
            return target_->Position();
        case StepKind::Shift:
            return target_->Shift();
        case StepKind::Scale:
            return target_->Scale();
        case StepKind::Rotate:
            return Vec2(target_->Rotation());
        case StepKind::Fade:
            return Vec2(target_->Alpha());
        case StepKind::Resize:
            return target_->Size();
        default:
            // A shake lands here, so its rest is no shift at all.
            return {0, 0};
    }
}

void Transition::Step::Write(Vec2 value) const {
    if (!target_) return;
    switch (description_.kind) {
        case StepKind::Move:
            return target_->SetPosition(value);
        case StepKind::Shift:
        case StepKind::Shake:
            return target_->SetShift(value);
        case StepKind::Scale:
            return target_->SetScale(value);
        case StepKind::Rotate:
            // Rotation and alpha are single numbers: Read() fills both components and only x is
            // written back.
            return target_->SetRotation(value.x);
        case StepKind::Fade:
            return target_->SetAlpha(value.x);
        case StepKind::Resize:
            return target_->SetSize(value);
        default:
            return;
    }
}

}  // namespace tarvexo
