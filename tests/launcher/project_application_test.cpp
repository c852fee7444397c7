/*
 * Drives the whole application through start, restart and quit, and checks what is left behind.
 * Display modes and saved data have to survive RestartApplication, while windows and pages have to
 * work again after it. The other tests cover a key read at the start and two screens that close
 * with time.
 */
#include "launcher/project_application.h"

#include "framework/core/app/app.h"
#include "framework/core/app/scene_mgr.h"
#include "framework/core/util/encrypt_util.h"
#include "game/app/app_fixture.h"
#include "game/reward/overlay/overlay_window.h"
#include "game/reward/pages/zq_prefab_path_const.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"
#include "runtime/engine/display.h"
#include "runtime/engine/scene/camera.h"

namespace tarvexo {
namespace {

using Application = AppFixture;

TEST_F(Application, DisplayModesApplyAndSurviveARestartAsTheRecordDoes) {
    Start();
    ProjectApplication& application = *ProjectApplication::Instance();
    EXPECT_TRUE(application.isNewInstall);
    EXPECT_EQ(Display::Preferences().targetFrameRate, 60);
    application.SetIsHFRMode(false);
    application.SetIsHDMode(false);
    // The mode change leaves no running camera for one frame, and cameras are back on the second,
    // so the two steps are checked apart.
    Program().Step();
    EXPECT_TRUE(Camera::AllRunning().empty());
    Program().Step();
    EXPECT_FALSE(Camera::AllRunning().empty());
    Prefs().SetExp(12);

    RestartApplication();
    Start();
    EXPECT_EQ(Display::Preferences().targetFrameRate, 30);
    EXPECT_EQ(Display::Preferences().resolutionWidth, 612);
    EXPECT_EQ(Prefs().Exp(), 12);
    // Index 1 is the login sent after the restart; index 0 belongs to the first start.
    EXPECT_EQ(Sent("C2S_reg_login").at(1)["relogin"], false);

    Program().Quit();
    EXPECT_EQ(ProjectApplication::Instance(), nullptr);
}

TEST_F(Application, ARestartBringsBackTheOverlayWindowAndThePages) {
    Start();
    RestartApplication();
    Start();
    EXPECT_NO_THROW(OverlayWindow::Root());
    ZqUIToolCtrl::Instance().OpenPrefab(ZqPrefabPathConst::PpCardRedeemWaitPrefab);
    Wait(0.5);
    EXPECT_TRUE(IsOpen("PpCardRedeemWaitPrefab"));
}

TEST_F(Application, TheCipherComesFromTheDeploymentSettings) {
    // Written before Start, since the key is expected to be in use as soon as Start returns.
    WriteFileAtomic(DataDir() / "deployment.json", R"({"aesKey":"0123456789abcdef"})");
    Start();
    EXPECT_EQ(EncryptConst::AES_Key, "0123456789abcdef");
}

TEST_F(Application, ASideSceneLoadsBehindTheLoadingScreen) {
    Start();
    SceneMgr::Instance().SwitchScene(1);
    EXPECT_TRUE(IsOpen("LoadingUI"));
    Wait(2);
    EXPECT_FALSE(IsOpen("LoadingUI"));
}

TEST_F(Application, TheWaitScreenGivesUpByItself) {
    Start();
    App::DisplayWaitTimeUI(0, {});
    Wait(5.3);
    EXPECT_TRUE(IsOpen("GameLoadingUI"));
    // Still open at 5.3 seconds and gone at 5.7, so the limit lies between the two.
    Wait(0.4);
    EXPECT_FALSE(IsOpen("GameLoadingUI"));
}

}  // namespace
}  // namespace tarvexo
