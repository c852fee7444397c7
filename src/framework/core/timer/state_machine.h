// A set of numbered states of which at most one is current. Its owner forwards the frame's updates to it.
#pragma once

#include <map>
#include <memory>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

class StateMachine;

class IState {
public:
    virtual ~IState() = default;

    virtual int GetStateID() const = 0;
    virtual void OnEnter(StateMachine& /*stateMachine*/, IState* /*prevState*/, const Payload&, const Payload&) {}
    virtual void OnLeave(IState* /*nextState*/, const Payload&, const Payload&) {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
};

class StateMachine {
public:
    static constexpr int NullStateID = -1;

    // Each returns whether it did what was asked.
    bool RegistState(std::shared_ptr<IState> state);
    bool CancelState(int id);
    bool SwitchState(int id, const Payload& param1 = {}, const Payload& param2 = {});
    void StopState(const Payload& param1 = {}, const Payload& param2 = {});

    IState* GetCurState() const { return m_curState.get(); }
    int GetCurStateID() const { return m_curState ? m_curState->GetStateID() : NullStateID; }
    IState* GetState(int id) const;
    bool IsRegistState(int id) const { return m_dictState.contains(id); }
    bool IsInCurState(int id) const { return m_curState && m_curState->GetStateID() == id; }

    void OnUpdate();
    void OnFixedUpdate();
    void OnLateUpdate();

    // Runs after the old state's OnLeave and before the new one's OnEnter.
    Delegate<void(IState* from, IState* to, const Payload&, const Payload&)> BetweenSwitchStateCallBack;

private:
    std::shared_ptr<IState> m_curState;
    std::map<int, std::shared_ptr<IState>> m_dictState;
};

}  // namespace tarvexo
