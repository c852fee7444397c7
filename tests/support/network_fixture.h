// An engine beside a loopback server. Every frame first waits for the network, so a request made in one frame is
// answered in the next.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "runtime/io/network.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace tarvexo {

class NetworkFixture : public EngineFixture {
protected:
    NetworkFixture() {
        GetEngine().frameStarting.Add([] { EXPECT_TRUE(Network::Settle()); });
    }

    // For work on another thread, which takes no fixed number of frames. Gives up, failing, after about a minute.
    void StepUntil(const std::function<bool()>& isDone) {
        constexpr int kMostFrames = 60'000;
        for (int frame = 0; frame < kMostFrames && !isDone(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(isDone());
    }

    LoopbackServer server;
};

}  // namespace tarvexo
