// Components that a developer puts on an object by hand to try out the reward flow. Nothing in the game makes them.
#pragma once

#include <memory>
#include <string>

#include "runtime/engine/scene/component.h"

namespace tarvexo::developer {

// What they need of the game.
class GameHooks {
public:
    virtual ~GameHooks() = default;

    // The redeem amount in the first row of the daily-money table.
    virtual float FirstDailyRedeemMoney() const = 0;
    virtual void OpenRedeemEmailScreen(const std::string& type, float reward, bool isFirst) = 0;
    virtual void CountWatchedVideo() = 0;
    virtual void OpenRewardFlyIn() = 0;
};

// The launcher calls this once. Operations that need the game throw until it has.
void SetGameHooks(std::shared_ptr<GameHooks> hooks);

// A place for experiments on the board.
class Test final : public Component {
public:
    void OnStart() override;

    Handle<SceneObject> gamePlay;
};

class test final : public Component {
public:
    // Opens the e-mail screen of a first gift-card order.
    void test1();
    // Counts a hundred watched videos.
    void test2();
};

class testVideo final : public Component {
public:
    // These only log.
    void OpenVideo();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadBanner();
    void destroyBanner();

    // Opens the reward fly-in.
    void zanting();
    // Restores the time scale and the volume.
    void huifu();
};

}  // namespace tarvexo::developer
