// The live game, with what the tests of its session need besides: server messages made up on the spot, a restart of
// the application, and a log of dispatched messages.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/core/event/dispatchers.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/live_game.h"

namespace tarvexo {

// Notes the messages of one dispatcher, ahead of the game's own listeners.
class MessageLog : public Tracked {
public:
    template <class Dispatcher>
    MessageLog(Dispatcher& dispatcher, std::initializer_list<MsgId> watched) {
        for (const MsgId id : watched) {
            dispatcher.AddPriorityListener(id, {this, [this, id](const Payload& payload) {
                                                    ids.push_back(id);
                                                    payloads.push_back(payload);
                                                }});
        }
    }

    std::vector<MsgId> TakeIds() {
        payloads.clear();
        return std::exchange(ids, {});
    }

    std::vector<MsgId> ids;
    std::vector<Payload> payloads;
};

class AppFixture : public LiveGame, public Tracked {
protected:
    // The data of each of Messages(type).
    std::vector<Json> Sent(const std::string& type);
    // As if from the server; delivered before this returns.
    void Receive(const std::string& type, const std::string& data, const std::string& err = {});
    // Returns when the new loading screen is up.
    void RestartApplication();

    static PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
    static void SendToScreens(MsgId id, const Payload& payload = {}) {
        UICtrlDispatcher::Instance().Dispatch(id, payload);
    }
    static void SendToControllers(MsgId id, const Payload& payload = {}) {
        CtrlDispatcher::Instance().Dispatch(id, payload);
    }
};

}  // namespace tarvexo
