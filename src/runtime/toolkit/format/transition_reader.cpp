/*
 * Turns a <transition> element into a TransitionDesc. ReadTransition takes the transition's own
 * attributes, then hands each child element to ReadStep, which checks it against the owner's named
 * children and appends one or more steps. Each reader takes the attributes it knows out of the
 * element, so what remains at the end is unknown and is refused. A failure anywhere ends the
 * reading, and the code after a Fail relies on it not returning.
 */
#include "runtime/toolkit/format/transition_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/toolkit/format/schema.h"
#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

using namespace ui_values;

constexpr float kDefaultStepSeconds = 0.3f;

struct StepInfo {
    std::string_view tag;
    StepKind kind;
    // Whether the step runs over time, and so may have time, from, to, ease, yoyo, repeat and
    // endLabel.
    bool lasts;
};

constexpr StepInfo kSteps[] = {
    {"move", StepKind::Move, true},     {"shift", StepKind::Shift, true}, {"scale", StepKind::Scale, true},
    {"rotate", StepKind::Rotate, true}, {"fade", StepKind::Fade, true},   {"resize", StepKind::Resize, true},
    {"shake", StepKind::Shake, true},   {"set", StepKind::Set, false},    {"mark", StepKind::Mark, false},
    {"sound", StepKind::Sound, false},  {"play", StepKind::Play, false},
};

// Unreadable text becomes -1, so "soon" and "-2" fail by the same check. The fallback passes
// through that check too and must not be negative.
float TakeSeconds(UiElement& element, std::string_view name, float fallback) {
    const std::string text = element.Take(name);
    const float seconds = text.empty() ? fallback : ReadNumber(text).value_or(-1);
    if (seconds < 0) element.Fail(fmt::format("{}=\"{}\" should be a number of seconds", name, text));
    return seconds;
}

int TakeRepeat(UiElement& element, int fallback) {
    const std::string text = element.Take("repeat");
    if (text.empty()) return fallback;
    // Forever is kept as -1. Unreadable text becomes 0 and is refused together with a written 0.
    const int runs = text == "forever" ? -1 : ReadInteger(text).value_or(0);
    if (runs == 0) element.Fail("repeat should be a number of runs, or forever");
    return runs;
}

// A missing attribute gives an empty list, which passes, while "1,2,3" is refused.
std::vector<float> TakeValue(UiElement& element, std::string_view name) {
    const auto numbers = ReadNumbers(element.Take(name));
    if (!numbers || numbers->size() > 2) element.Fail(fmt::format("'{}' should be one or two numbers", name));
    return *numbers;
}

// Call this only after every known attribute has been taken.
void RefuseLeftovers(const UiElement& element) {
    if (element.attributes.empty()) return;
    element.Fail(fmt::format("<{}> has no attribute '{}'", element.tag, element.attributes.begin()->first));
}

WidgetKind KindOfTarget(const std::string& target, const WidgetDesc& owner, const UiElement& step) {
    if (target.empty()) return owner.kind;
    for (const WidgetDesc* child : NamedChildren(owner)) {
        if (child->name == target) return child->kind;
    }
    step.Fail(fmt::format("there is no child '{}'", target));
}

// A step with several targets becomes one step for each, `stagger` seconds apart.
void ReadStep(UiElement element, const WidgetDesc& owner, std::vector<StepDesc>& steps) {
    const auto* info = std::ranges::find(kSteps, element.tag, &StepInfo::tag);
    if (info == std::end(kSteps)) element.Fail(fmt::format("<{}> is not a step of a transition", element.tag));

    StepDesc step;
    step.kind = info->kind;
    step.place = element.place;
    step.start = TakeSeconds(element, "at", 0);
    step.label = element.Take("label");
    if (info->lasts) {
        step.duration = TakeSeconds(element, "time", kDefaultStepSeconds);
        step.from = TakeValue(element, "from");
        // A "to" on a shake stays in the element and is refused as a leftover.
        step.to = TakeValue(element, step.kind == StepKind::Shake ? "by" : "to");
        step.ease = element.Take("ease");
        step.yoyo = IsTrue(element.Take("yoyo"));
        step.repeat = TakeRepeat(element, step.yoyo ? 2 : 1);
        step.endLabel = element.Take("endLabel");
    } else if (step.kind == StepKind::Sound || step.kind == StepKind::Play) {
        step.name = element.Take("name");
        if (step.name.empty()) element.Fail(fmt::format("<{}> needs a name", element.tag));
    }

    std::vector<std::string> targets = ReadList(element.Take("target"));
    // One empty target stands for the owner itself, so the loop below still runs once.
    if (targets.empty()) targets.emplace_back();
    const float stagger = TakeSeconds(element, "stagger", 0);
    // What is left on a <set> is what it sets, so this must follow every Take. The swap also
    // empties the element for the check below.
    if (step.kind == StepKind::Set) step.attributes.swap(element.attributes);
    RefuseLeftovers(element);

    for (const std::string& target : targets) {
        const WidgetKind kind = KindOfTarget(target, owner, element);
        // Only a <set> has attributes here. They are checked for each target, as the targets may
        // differ in kind.
        for (const auto& [name, value] : step.attributes) CheckAttribute(kind, name, value, element.place);
        step.target = target;
        steps.push_back(step);
        // With at="1" and stagger="0.5", three targets start at 1, 1.5 and 2.
        step.start += stagger;
    }
}

}  // namespace

TransitionDesc ReadTransition(UiElement element, const WidgetDesc& owner) {
    TransitionDesc transition;
    transition.autoPlay = IsTrue(element.Take("auto"));
    transition.repeat = TakeRepeat(element, 1);
    transition.duration = TakeSeconds(element, "time", 0);
    RefuseLeftovers(element);
    for (UiElement& step : element.children) ReadStep(std::move(step), owner, transition.steps);
    // Staggered steps can start later than steps written after them. A stable sort keeps the
    // written order among equal starts.
    std::ranges::stable_sort(transition.steps, {}, &StepDesc::start);
    return transition;
}

}  // namespace tarvexo
