/*
 * Keeps the registered states by number and drives the current one through leaving, entering and
 * updating. A state must be registered before SwitchState can reach it, and it has to stop being
 * current before CancelState lets it go. The calls into a state go through a local shared pointer,
 * so it survives even if it switches away and cancels itself meanwhile.
 */
#include "framework/core/timer/state_machine.h"

#include <utility>

#include "framework/core/debug/log_util.h"

namespace tarvexo {

bool StateMachine::RegistState(std::shared_ptr<IState> state) {
    if (!state) {
        LogUtil::LogError("State is null");
        return false;
    }
    const int id = state->GetStateID();
    if (!m_dictState.emplace(id, std::move(state)).second) {
        LogUtil::LogErrorFormat("Already have this state : {0}", id);
        return false;
    }
    return true;
}

bool StateMachine::CancelState(int id) {
    if (!IsRegistState(id)) {
        LogUtil::LogError("Dont have this state");
        return false;
    }
    if (IsInCurState(id)) {
        LogUtil::LogError("This state is curState");
        return false;
    }
    // Only the map's reference is dropped; whoever else shares the state keeps it alive.
    m_dictState.erase(id);
    return true;
}

bool StateMachine::SwitchState(int id, const Payload& param1, const Payload& param2) {
    if (IsInCurState(id)) {
        LogUtil::LogFormat("State of the same no switch : {0}", id);
        return false;
    }
    if (!IsRegistState(id)) {
        return false;
    }
    const std::shared_ptr<IState> next = m_dictState.at(id);
    const std::shared_ptr<IState> previous = m_curState;
    if (previous) {
        previous->OnLeave(next.get(), param1, param2);
    }
    // The old state is still the current one here and during its OnLeave. On the first switch, or
    // after StopState, `from` is null.
    BetweenSwitchStateCallBack(previous.get(), next.get(), param1, param2);
    // Set before OnEnter, so the new state already finds itself current there and may switch on to
    // another.
    m_curState = next;
    next->OnEnter(*this, previous.get(), param1, param2);
    return true;
}

void StateMachine::StopState(const Payload& param1, const Payload& param2) {
    if (const auto state = m_curState) {
        state->OnLeave(nullptr, param1, param2);
        // The state stays registered and can be entered again.
        m_curState.reset();
    }
}

IState* StateMachine::GetState(int id) const {
    return IsRegistState(id) ? m_dictState.at(id).get() : nullptr;
}

void StateMachine::OnUpdate() {
    if (const auto state = m_curState) {
        state->OnUpdate();
    }
}

void StateMachine::OnFixedUpdate() {
    if (const auto state = m_curState) {
        state->OnFixedUpdate();
    }
}

void StateMachine::OnLateUpdate() {
    if (const auto state = m_curState) {
        state->OnLateUpdate();
    }
}

}  // namespace tarvexo
