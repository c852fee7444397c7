/*
 * Holds the shared GameHooks pointer through which these components reach the game, so
 * SetGameHooks must run before test1, test2 or zanting. The other operations log, look up the
 * board object or restore time and volume, and work without the hooks.
 */
#include "framework/platform/developer/test_components.h"

#include <stdexcept>
#include <utility>

#include "framework/core/app/app_obj_const.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene/scene.h"

namespace tarvexo::developer {
namespace {

constexpr int kVideosToCount = 100;

std::shared_ptr<GameHooks> gameHooks;

// Throws when no hooks are set, so a missing setup shows at the first use instead of as a null
// dereference.
GameHooks& Game() {
    if (!gameHooks) throw std::logic_error("developer::SetGameHooks has not been called");
    return *gameHooks;
}

}  // namespace

// Shares ownership with the launcher; passing null brings back the throwing state.
void SetGameHooks(std::shared_ptr<GameHooks> hooks) {
    gameHooks = std::move(hooks);
}

void Test::OnStart() {
    gamePlay = Scene::Find(AppObjConst::GamePlayGoName);
}

void test::test1() {
    Game().OpenRedeemEmailScreen("AWS", Game().FirstDailyRedeemMoney(), true);
}

void test::test2() {
    // Calls the hook once per video, so the game goes through every count in between instead of
    // jumping by 100.
    for (int i = 0; i < kVideosToCount; ++i) Game().CountWatchedVideo();
}

void testVideo::OpenVideo() {
    Log::Info(Channel::Current().network());
}

void testVideo::LoadInterstitial() {
    Log::Info("LoadInterstitial");
}

void testVideo::ShowInterstitial() {
    Log::Info("ShowInterstitial");
}

void testVideo::LoadBanner() {
    Log::Info("LoadBanner");
}

void testVideo::destroyBanner() {
    Log::Info("destroyBanner");
}

void testVideo::zanting() {
    Game().OpenRewardFlyIn();
}

void testVideo::huifu() {
    AudioMgr::Instance().SetVardoTimeAndSoundVolume(1, 1.0f);
}

}  // namespace tarvexo::developer
