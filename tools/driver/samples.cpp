/*
 * Keeps one map from sample name to opening function, filled while the sample files' static
 * objects are built and read through All.
 */
#include "driver/samples.h"

#include "framework/core/event/dispatchers.h"

namespace tarvexo {
namespace {

// Built on first use, so it is ready whichever file's samples are constructed first.
std::map<std::string, std::function<void()>>& Registry() {
    static std::map<std::string, std::function<void()>> registry;
    return registry;
}

}  // namespace

Sample::Sample(std::string name, std::function<void()> open) : name(std::move(name)), open(std::move(open)) {}

Sample::Sample(std::string name, MsgId openMessage, Payload payload)
    : Sample(std::move(name), [openMessage, payload] { Send(openMessage, payload); }) {}

Samples::Samples(std::initializer_list<Sample> samples) {
    // A name declared twice keeps the function assigned last.
    for (const Sample& sample : samples) Registry()[sample.name] = sample.open;
}

const std::map<std::string, std::function<void()>>& Samples::All() {
    return Registry();
}

void Send(MsgId message, const Payload& payload) {
    UICtrlDispatcher::Instance().Dispatch(message, payload);
}

}  // namespace tarvexo
