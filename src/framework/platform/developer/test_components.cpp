#include "framework/platform/developer/test_components.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/platform/channel/channel.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene/scene.h"

namespace tarvexo::developer {
namespace {

constexpr int kVideosToCount = 100;

}  // namespace

void Test::OnStart() {
    gamePlay = Scene::Find(AppObjConst::GamePlayGoName);
}

void test::test1() {
    game_->OpenRedeemEmailScreen("AWS", game_->FirstDailyRedeemMoney(), true);
}

void test::test2() {
    for (int i = 0; i < kVideosToCount; ++i) game_->CountWatchedVideo();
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
    game_->OpenRewardFlyIn();
}

void testVideo::huifu() {
    AudioMgr::Instance().SetVardoTimeAndSoundVolume(1, 1.0f);
}

}  // namespace tarvexo::developer
