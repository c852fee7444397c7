#include <gtest/gtest.h>

#include "framework/core/app/app.h"
#include "framework/core/app/app_info.h"
#include "framework/core/app/base_model.h"
#include "framework/core/app/engine_event_system.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/app/global_mgr.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/app/n_application.h"
#include "framework/core/app/scene_mgr.h"
#include "framework/core/app/scene_switch_mgr.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatcher_mgr.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/journal.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/io/text_format.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

Journal& journal = Journal::Shared();

template <class Base, char kName>
struct NotingMgr : Base {
    // The inner parentheses matter: they make a std::string first, to which the char can be added.
    // Without them, kName + "." would be pointer arithmetic. With 'p' and "init" the note is
    // "p.init".
    void Note(const std::string& hook) { journal.Note(kName + ("." + hook)); }

    void Init() override { Note("init"); }
    void StartUp() override { Note("start"); }
    void DisposeBefore() override { Note("before"); }
    // Notes only once the base has finished, so a base Dispose that throws leaves no "dispose"
    // note.
    void Dispose() override {
        Base::Dispose();
        Note("dispose");
    }
};
struct PlainMgr : NotingMgr<BaseMgr<PlainMgr>, 'p'> {};
struct ObjectMgr : NotingMgr<BaseMonoMgr<ObjectMgr>, 'o'> {};

struct SaveModel : BaseModel {
    void OnDispose() override { journal.Note("model.dispose"); }
};

template <int kIndex>
struct NotingScene : BaseScene {
    void Note(const std::string& hook) { journal.Note(Format("{0}{1}", hook, kIndex)); }

    int SceneIdx() const override { return kIndex; }
    int PreLoadId() const override { return 0; }
    AssetLoader* GetLoader() override { return nullptr; }
    void OnEnter() override { Note("enter"); }
    void OnLeave() override { Note("leave"); }
    // The switch's parameter goes between the word and the index: scene 1 entered with "There"
    // notes "completeThere1", and without a string parameter "complete1".
    void OnSwitchSceneComplete(const Payload& param) override { Note("complete" + param.GetOr<std::string>("")); }
};

struct SmallApplication : NApplication {
    void Enable() override {
        NApplication::Enable();
        // PlainMgr is listed twice on purpose: the boot test expects a single "p.init" and
        // "p.start". The order here is also the order of the hooks that the tests expect, so
        // moving an entry changes their strings.
        GlobalMgr::Instance()
            .AddMgrs<PlainMgr, ObjectMgr, PlainMgr, DispatcherMgr, GameMgr, ModuleMgr, SceneMgr, SceneSwitchMgr,
                     TimerMgr>();
        // Scene 0 is registered last yet is the one entered at boot, so the first scene does not
        // follow from the order of registration.
        SceneMgr::Instance().AddScene<NotingScene<1>, NotingScene<0>>();
        ModuleMgr::Instance().AddModel<SaveModel>();
        GlobalMgr::Instance().StartUp();
        // Must come after StartUp, since the tests expect the managers' start notes ahead of
        // "enter0".
        IsRestart ? GameMgr::Instance().EnterMain() : GameMgr::Instance().InitialMain();
    }
};

void EnterApplication() {
    App::InitApplication(SceneObject::Make(AppObjConst::ApplicationGoName).AddComponent<SmallApplication>());
}

struct ApplicationTest : EngineFixture {
    static void Launch() {
        EngineLauncher::SetEnterAppMainFunc(&EnterApplication);
        SceneObject::Make(AppObjConst::LauncherGoName).AddComponent<EngineLauncher>();
    }
    // Lets the first scene complete and discards the boot's notes, so that a test's first check
    // begins with an empty journal.
    void LaunchAndSettle() {
        Launch();
        After(1);
    }
    std::string After(double seconds) {
        Wait(seconds);
        return journal.Take();
    }
    static void Hear(MsgId id, const std::string& note) {
        AppDispatcher::Instance().AddListener(id, {&journal, journal.Noting(note)});
    }
};

TEST_F(ApplicationTest, BootsInOrderInsideTheLaunchersCreation) {
    Hear(AppMsg::UI_DisplayLoadingUI, "loading");
    Launch();
    // No time has passed since Launch, so all of this ran inside the creation of the launcher
    // component.
    EXPECT_EQ(journal.Take(), "p.init o.init p.start o.start loading enter0");
    EXPECT_EQ(AppInfoConst::AppName, "tarvexo");
    EXPECT_EQ(ObjectMgr::Instance().Object().Path(), "[EngineSingleton]/[Manager]/ObjectMgr");
    EXPECT_EQ(AppObjConst::ManagerGo, TimerMgr::Instance().Object().Parent());
    EXPECT_EQ(ChannelDispatcher::Instance().Object().Path(), "[EngineSingleton]/[Dispatcher]/ChannelDispatcher");
    EXPECT_TRUE(EngineEventSystem::Instance()->eventObj);

    EXPECT_EQ(After(0.05), "");
    // The scene completes later than it is entered: not by 0.05 s, but by 0.15 s in all.
    EXPECT_EQ(After(0.1), "complete0");
}

TEST_F(ApplicationTest, BrokenApplicationInformationStopsTheBootWithItsName) {
    WriteAsset("text/Preset/VersionMgr/AppInfo.json", R"({"ChannelType": "release"})");
    ExpectError("Preset/VersionMgr/AppInfo: ");
    Launch();
    // The empty journal shows that the boot stopped before any manager's Init.
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(ApplicationTest, ARestartDropsEverythingButTheBootObjectsAndReentersBySwitching) {
    LaunchAndSettle();
    const Handle<SceneObject> gameObject = SceneObject::Make("Board");
    const Handle<PlainMgr> oldPlain = PlainMgr::Instance();
    const Handle<ObjectMgr> oldObject = ObjectMgr::Instance();
    // Due at 0.3 s, within the 0.4 s waited below, so a timer that outlived the restart would show
    // up in the expected string.
    TimerUtil::GamePlaySimpleTimer().AddTimer(0.3f, {&journal, journal.Noting("old timer")});
    Hear(AppMsg::UI_DisplayLoadingUI, "old listener");

    App::Restart();
    // The second request adds nothing: one teardown and one new start are expected below.
    App::Restart();
    // The model goes first, then DisposeBefore runs for both managers before either is disposed,
    // so a manager may still use another one in DisposeBefore.
    EXPECT_EQ(After(0.4), "model.dispose p.before o.before p.dispose o.dispose p.init o.init p.start o.start enter0");
    EXPECT_EQ(After(0.4), "complete0");
    EXPECT_FALSE(gameObject || oldPlain || oldObject);
    EXPECT_TRUE(EngineLauncher::Instance() && EngineEventSystem::Instance());
    EXPECT_EQ(ObjectMgr::Instance().Object().Path(), "[EngineSingleton]/[Manager]/ObjectMgr");

    TimerUtil::GamePlaySimpleTimer().AddTimer(0.1f, {&journal, &Journal::A});
    EXPECT_EQ(After(0.2), "A");
}

TEST_F(ApplicationTest, QuittingClosesModulesThenManagersAndMakesNothingNew) {
    LaunchAndSettle();
    Hear(AppMsg::App_Quit, "quit");
    GameMgr::Instance().QuitGame();
    ASSERT_TRUE(GetEngine().IsQuitRequested());
    GetEngine().Shutdown();
    // QuitGame only requests the quit; the managers are closed by the time Shutdown returns.
    EXPECT_EQ(journal.Take(), "quit model.dispose p.before o.before p.dispose o.dispose");
    EXPECT_TRUE(NApplication::IsAppQuit);
    // After the quit, TryInstance gives null instead of making a new manager.
    EXPECT_EQ(ObjectMgr::TryInstance(), nullptr);
}

struct BrokenModel : BaseModel {
    void OnDispose() override { throw std::runtime_error("broken module"); }
};

TEST_F(ApplicationTest, AModuleThatFailsToCloseDoesNotKeepTheManagersFromClosing) {
    LaunchAndSettle();
    ModuleMgr::Instance().AddModel<BrokenModel>();
    ExpectError("broken module");
    GetEngine().Shutdown();
    // SaveModel was added before BrokenModel and still notes its disposal; the exception from the
    // latter is reported as an error and the managers close as usual.
    EXPECT_EQ(journal.Take(), "model.dispose p.before o.before p.dispose o.dispose");
}

TEST_F(ApplicationTest, LosingFocusAndPausingAreHeardAtOnceAndTheirEndsInTheNextUpdate) {
    LaunchAndSettle();
    DateTimeMgr::Instance().SetServerCurrTimestamp(5000);
    // Reads the time inside the listener, which shows that it is already set to the server time of
    // 5000 when the message is sent.
    AppDispatcher::Instance().AddListener(
        AppMsg::App_Focus_False, [] { journal.Note(Format("lost@{0}", App::CurrApplication().LastFocusFlaseTime)); });
    Hear(AppMsg::App_Pause_True, "paused");
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::App_Focus_True, {&journal, journal.Noting("gained")});
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::App_Pause_False, {&journal, journal.Noting("resumed")});

    GetEngine().SetFocused(false);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    GetEngine().SetFocused(true);
    EXPECT_EQ(journal.Take(), "lost@5000 paused");
    Step();
    // The ends arrive in the order they happened: the pause ended before the focus came back.
    EXPECT_EQ(journal.Take(), "resumed gained");
    AppDispatcher::Instance().Clear();
}

TEST_F(ApplicationTest, HomeComesBeforeBackInOneFrame) {
    LaunchAndSettle();
    Hear(AppMsg::KeyCode_Home, "home");
    Hear(AppMsg::KeyCode_Escape, "back");
    // Back is injected first, so the expected "home back" cannot come from the order of input.
    Input::Inject(KeyInput{.key = Key::Back});
    Input::Inject(KeyInput{.key = Key::Home});
    EXPECT_EQ(After(0.1), "home back");
}

TEST_F(ApplicationTest, DelayedHidesOfTheLoadingScreenMergeIntoOne) {
    Hear(AppMsg::UI_HideLoadingUI, "hide");
    Hear(AppMsg::UI_SetLoadingUIInfo, "info");
    AppDispatcher::Instance().AddListener(AppMsg::UI_SetLoadingUIProgress,
                                          [](const Payload& param) { journal.Note(ToText(param.Get<int>())); });
    App::SetLoadingUI("text", 20, true);
    EXPECT_EQ(journal.Take(), "info 20");

    App::HideLoadingUI(true);
    Wait(0.3);
    App::HideLoadingUI(true);
    // By now 0.75 s have passed since the first call and 0.45 s since the second, and neither has
    // hidden the screen; the next second brings one hide for both.
    EXPECT_EQ(After(0.45), "");
    EXPECT_EQ(After(1), "hide");
}

TEST_F(ApplicationTest, EachSceneSwitchCompletesForItsOwnSceneAndABadOneChangesNothing) {
    LaunchAndSettle();
    SceneMgr& scenes = SceneMgr::Instance();
    // The two bad switches below, to the current scene and to an unregistered one, are expected to
    // report these three errors between them and to leave no notes.
    ExpectError("Switch Repetitive Scene");
    ExpectError("[SceneMgr]No Have This Scene: 5");
    ExpectError("Scene Is Null");
    scenes.SwitchScene(0);
    scenes.SwitchScene(5);
    EXPECT_EQ(After(1), "");

    scenes.SwitchScene(1, "There");
    EXPECT_EQ(After(0.2), "leave0 enter1");
    // Starts while the switch to scene 1 has entered but not completed. Both completions still
    // arrive, each at its own scene and with its own parameter, even though scene 1 has been left
    // by then.
    scenes.SwitchScene(0);
    EXPECT_EQ(After(1), "leave1 enter0 completeThere1 complete0");
    EXPECT_TRUE(scenes.IsInThisScene(0));
}

}  // namespace
}  // namespace tarvexo
