// A small application on the whole framework, with the desktop host behind it and no game above it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/platform/channel/channel_game_services.h"
#include "host/desktop_host.h"
#include "runtime/engine/lifetime/tracked.h"
#include "runtime/io/json.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace tarvexo {

struct FakeGameServices final : ChannelGameServices {
    bool IsNewUser() const override { return isNewUser; }
    double InterstitialSwitch() const override { return idp; }
    ShareLinkPair ShareLinks() const override { return {"https://chat.example/", "https://more.example/"}; }
    float DailyInterstitialLimit() const override { return dailyLimit; }
    int InterstitialsShownToday() const override { return shownToday; }
    void SetInterstitialsShownToday(int count) override { shownToday = count; }
    void StartInterstitialCountdown() override { ++countdowns; }
    void ShowTips(const std::string& text) override { tips.push_back(text); }

    bool isNewUser = false;
    double idp = 100;
    float dailyLimit = 2;
    int shownToday = 0;
    int countdowns = 0;
    std::vector<std::string> tips;
};

class HostedAppFixture : public EngineFixture {
public:
    ~HostedAppFixture() override;

    // Starts the host, then the application through the launcher. `registration` runs at every start and restart,
    // before the managers do.
    void Boot(std::function<void()> registration = {}, host::HostOptions options = {.recordCalls = true});
    // Connects to `server` and takes the login for granted.
    void LogIn();
    // Lets what is on the wire arrive, in both directions.
    void Exchange();
    // The "data" of every message of that type that the server has received.
    std::vector<Json> Received(const std::string& type);

    // The host's calls since last asked, each as `name` or `name["argument",1]`.
    std::vector<std::string> HostCalls();

    std::unique_ptr<host::DesktopHost> host;
    std::optional<LoopbackServer> server;
    std::shared_ptr<FakeGameServices> game = std::make_shared<FakeGameServices>();
    // For the test's own delegates.
    Tracked owner;
};

}  // namespace tarvexo
