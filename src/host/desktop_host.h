// Plays the phone's host on a desktop: it answers the game's host calls and draws its own toasts, banner and
// advertisement placeholders above everything else. It contacts no service.
//
// Make it after the Engine and before the application starts; keep it until the Engine has shut down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/platform/bridge/host_bridge.h"

namespace tarvexo::host {

// How rewarded videos end when nobody closes them.
enum class VideoOutcome { Complete, Skip, Fail, Unloaded };
// "complete", "skip", "fail" or "unloaded".
std::optional<VideoOutcome> ParseVideoOutcome(std::string_view name);

struct HostOptions {
    bool debug = false;
    // Keeps every call for TakeCalls.
    bool recordCalls = false;
    // A new data folder gets its ids from this instead of the system's generator, so that a run can be replayed.
    std::optional<uint64_t> identitySeed;
    // Whether the game's own server answers now; a page that it serves is not opened while it does not. Unset, it is
    // taken to answer.
    std::function<bool()> isServerReachable;
    // Gives the address of the feedback page to open instead of the deployment's, asked each time that it opens, such
    // as the game's own server's page with a one-time code that marks its player's feedback; unset for the
    // deployment's.
    std::function<std::string()> feedbackPage;
};

struct HostCall {
    std::string name;  // without the project's prefix or the class name
    HostArgs args;
};

class DesktopHost final : public HostApplication {
public:
    static constexpr float kAdSeconds = 3.0f;
    // The banner lies below this line and takes no input. A screen that shows it keeps its content above.
    static constexpr float kBannerTop = 1248.0f;

    explicit DesktopHost(const HostOptions& options = {});
    ~DesktopHost() override;

    HostValue Call(std::string_view method, const HostArgs& args) override;
    HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args) override;

    // The calls since it was last asked.
    std::vector<HostCall> TakeCalls();
    void SetVideoOutcome(VideoOutcome outcome);
    // Tells the game when it changes. Without a network no advertisement loads.
    void SetNetworkAvailable(bool available);
    // A video or an interstitial is on screen.
    bool IsShowingAd() const;

private:
    class Services;
    std::unique_ptr<Services> services_;
};

}  // namespace tarvexo::host
