/*
 * Opens, covers, hides and closes small screens on a hosted app and checks the order of their
 * hooks, their stacking and masks, and where touches end up. PopupUI records its hooks in a shared
 * trail and then runs whatever the test stored under the hook's name, so a test can close a screen
 * or throw from inside a hook. Plain pages are opened directly, without a controller. The trail,
 * the actions and the popup's settings are globals, which SetUp resets for each test.
 */
#include "framework/ui/ui_mgr.h"

#include <gmock/gmock.h>

#include "framework/core/app/deployment.h"
#include "framework/core/app/scene_mgr.h"
#include "framework/core/event/app_msg.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/input/event_util.h"
#include "framework/ui/screen/g_ctrl.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "framework/ui/util/plix_extension.h"
#include "runtime/toolkit/font_registry.h"
#include "runtime/toolkit/stage.h"
#include "support/hosted_app_fixture.h"
#include "ui/Screens.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr MsgId kOpen = 11;
constexpr MsgId kClose = 12;
constexpr MsgId kPing = 13;
// A wait long enough for an opening or closing animation to end.
constexpr double kPastAnimation = 0.4;

// Every hook writes its name here, and then runs what the test put under that name.
std::vector<std::string> trail;
// The functions take a BaseUI&, so a member such as &BaseUI::CtrlCloseUI can be stored as it is.
std::map<std::string, std::function<void(BaseUI&)>> actions;
// Read when a PopupUI is constructed, so a change takes effect at the next opening and not on a
// screen already open.
UIInfo popupInfo;

class PopupUI final : public ScreenView<Screens::com_popup> {
public:
    PopupUI() : ScreenView(popupInfo) {}
    using ScreenView::Ctrl;

private:
    // The name is recorded before the action runs, so hooks set off by the action follow it in the
    // trail. The lookup comes first because operator[] would insert an empty function, and calling
    // that throws.
    void Note(const std::string& hook) {
        trail.push_back(hook);
        if (actions.contains(hook)) actions[hook](*this);
    }
    void OnInit() override { Note("init"); }
    void OnBind() override {
        ui->btn_claim->OnClick({this, [this] { Note("claim"); }});
        Note("bind");
    }
    // A text argument becomes part of the name: opening with "!" records "before!", opening
    // without one records "before".
    void OnOpenBefore(const Payload& args) override { Note("before" + args.GetOr<std::string>("")); }
    void AddListener() override {
        // Heard between "listen" and "unlisten", which lets a test probe with kPing whether the
        // screen still listens.
        Listen(ctrlDispatcher, kPing, {this, [this] { Note("ping"); }});
        Note("listen");
    }
    void OnOpen(const Payload&) override { Note("open"); }
    void OnOpenUIAnimEnd() override { Note("opened"); }
    void Update() override { Note("tick"); }
    void OnHide() override { Note("hide"); }
    void OnDisplay(const Payload&) override { Note("display"); }
    void RemoveListener() override { Note("unlisten"); }
    void OnClose() override { Note("close"); }
    void OnCloseUIAnimEnd() override { Note("closed"); }
    void OnDestroy() override { Note("destroy"); }
};

class PopupUICtrl final : public ScreenCtrl<PopupUI> {
public:
    PopupUICtrl() : ScreenCtrl(kOpen, kClose) {}
};

// One class serves for many screens, so the name is given from outside. The this-> is needed
// because the base class depends on the template parameter.
template <class Component = Screens::com_page>
class PageUI final : public ScreenView<Component> {
public:
    PageUI(const std::string& name, UIInfo info) : ScreenView<Component>(std::move(info)) { this->uiName = name; }
};

// A scene with no loader of its own, enough to make SwitchScene run.
struct EmptyScene : BaseScene {
    int SceneIdx() const override { return 0; }
    int PreLoadId() const override { return 0; }
    AssetLoader* GetLoader() override { return nullptr; }
};

class UIMgrTest : public HostedAppFixture {
protected:
    void SetUp() override {
        trail.clear();
        actions.clear();
        popupInfo = UIInfo::Dialog();
        Boot();
        ctrl = Create<PopupUICtrl>();
    }

    static void Send(MsgId id, const Payload& args = {}) { UICtrlDispatcher::Instance().Dispatch(id, args); }
    // Empties the trail as it returns it, so the next check sees just the hooks that ran since.
    static std::vector<std::string> TakeTrail() { return std::exchange(trail, {}); }
    // A screen with isClosetWorldRaycast switches this raycaster off, and it stays off while one
    // such screen is left.
    static bool WorldTakesPointers() {
        return EventUtil::Get2DRaycaster(*CameraMgr::Instance().mainCamera).IsEnabled();
    }

    // The caller may drop the returned pointer, as the screen stays open without it. It is needed
    // to close or move the screen later.
    template <class Component = Screens::com_page>
    static std::shared_ptr<PageUI<Component>> OpenPage(const std::string& name, const UIInfo& info = {}) {
        auto page = BaseUI::Make<PageUI<Component>>(nullptr, name, info);
        page->Open();
        return page;
    }
    // The names run from the bottom of the stack to the top.
    static std::vector<std::string> ScreenNames() {
        std::vector<std::string> names;
        for (const BaseUI* screen : UIMgr::Instance().OpenScreens()) names.push_back(screen->uiName);
        return names;
    }

    std::unique_ptr<PopupUICtrl> ctrl;
};

TEST_F(UIMgrTest, AnAnimatedScreenRunsItsHooksAndNotificationsInOrder) {
    AppDispatcher::Instance().AddListener(AppMsg::UIEvent_UIOpen, [](const Payload& view) {
        trail.push_back("2000 " + view.Get<Handle<BaseUI>>()->uiName);
    });
    AppDispatcher::Instance().AddListener(AppMsg::UIEvent_UIClose, [] { trail.push_back("2001"); });

    Send(kOpen, "!");
    Send(kOpen, "again");
    // The second opening leaves no "beforeagain", so a screen already open ignores it. The open
    // notice follows the open hook, while "opened" waits for the animation.
    EXPECT_THAT(TakeTrail(), ElementsAre("init", "bind", "before!", "listen", "open", "2000 PopupUI"));
    Wait(kPastAnimation);
    CtrlDispatcher::Instance().Dispatch(kPing);
    EXPECT_THAT(TakeTrail(), ElementsAre("opened", "ping"));

    const Handle<PopupUI> view = ctrl->Ui();
    Send(kClose);
    Send(kClose);
    CtrlDispatcher::Instance().Dispatch(kPing);
    // Of the two closes one counts, and these hooks run inside Send, before the closing animation.
    // The ping goes unheard because the listeners are already gone.
    EXPECT_THAT(TakeTrail(), ElementsAre("unlisten", "close"));
    // While the closing animation runs the view still exists, though the manager no longer lists
    // it.
    EXPECT_FALSE(view->isClose);
    EXPECT_FALSE(UIMgr::Instance().IsExistUI("PopupUI"));
    Wait(kPastAnimation);
    EXPECT_THAT(TakeTrail(), ElementsAre("closed", "destroy", "2001"));
    EXPECT_FALSE(view);
}

TEST_F(UIMgrTest, AScreenMayCloseItselfFromAnyOpeningHook) {
    for (const bool animated : {false, true}) {
        for (const std::string hook : {"bind", "before", "listen", "open"}) {
            SCOPED_TRACE(hook + (animated ? ", animated" : ""));
            // Switches on everything a screen has to give back: ticking, the hold on the world,
            // the animation and the mask.
            popupInfo = {.isTickUpdate = true,
                         .isClosetWorldRaycast = true,
                         .isNeedUIAnimation = animated,
                         .isNeedUIMask = true};
            actions = {{hook, &BaseUI::CtrlCloseUI}};
            Send(kOpen);
            EXPECT_FALSE(ctrl->IsOpen());
            EXPECT_FALSE(Stage::Instance().HitTest({5, 5}));
            Wait(kPastAnimation);
            CtrlDispatcher::Instance().Dispatch(kPing);

            // Keeps what ran after the hook that closed the screen. Closing in "before" must leave
            // "unlisten", "close", "destroy", with no "listen", "open", "tick" or "ping" among
            // them. Closing in "bind" runs "unlisten" although "listen" never ran.
            std::vector<std::string> after(std::ranges::find(trail, hook) + 1, trail.end());
            // Dropped so that the runs with and without animation can share one expectation.
            std::erase(after, "closed");
            EXPECT_THAT(after, ElementsAre("unlisten", "close", "destroy"));
            EXPECT_TRUE(WorldTakesPointers());
            EXPECT_EQ(UIMgr::Instance().GetNowBaseUI(), nullptr);
            trail.clear();
        }
    }
    actions.clear();
    Send(kOpen);
    EXPECT_FALSE(WorldTakesPointers()) << "the holds that were never taken must not have been given back";
}

TEST_F(UIMgrTest, AClosingScreenTakesNoSecondClickAndCannotCloseItsSuccessor) {
    actions["claim"] = &BaseUI::CtrlCloseUI;
    Send(kOpen);
    Wait(kPastAnimation);
    const Handle<PopupUI> first = ctrl->Ui();
    const Vec2 button = first->ui->btn_claim->RootCenter();
    // The first tap closes the screen; the second lands while it is still fading and must not
    // click again.
    Tap(button);
    Tap(button);
    EXPECT_EQ(std::ranges::count(trail, "claim"), 1);

    Send(kOpen);
    // The controller already holds the second view, so a close asked for by the first must not
    // reach it.
    first->CtrlCloseUI();
    Wait(kPastAnimation);
    EXPECT_FALSE(first);
    EXPECT_TRUE(ctrl->IsOpen());
}

TEST_F(UIMgrTest, ATapBegunBeforeAScreenCouldBeSeenStillReachesWhatWasPressed) {
    actions["claim"] = [](BaseUI&) {};
    Send(kOpen);
    Wait(kPastAnimation);
    const Vec2 button = ctrl->Ui()->ui->btn_claim->RootCenter();
    // Presses the button, holds it, opens a cover and releases at the same point. The cover is
    // returned so that the caller can remove it before pressing again.
    const auto coverWhilePressed = [&](double held) {
        Press(button);
        Wait(held);
        auto cover = OpenPage("Cover", UIInfo::Dialog());
        Release(button);
        return cover;
    };

    // The cover opened in the frame of the press, before the player could have seen it.
    auto cover = coverWhilePressed(0);
    EXPECT_EQ(std::ranges::count(trail, "claim"), 1);
    Tap(button);
    EXPECT_EQ(std::ranges::count(trail, "claim"), 1) << "once the press has ended, the cover takes the touches";
    cover->Close();
    Wait(kPastAnimation);

    // Pressed for a while, the player has seen the cover come, so the release clicks nothing beneath it.
    cover = coverWhilePressed(1);
    EXPECT_EQ(std::ranges::count(trail, "claim"), 1);
}

TEST_F(UIMgrTest, ClosingDuringTheOpenAnimationSkipsItsEndAndSurvivesTheController) {
    Send(kOpen);
    // Three frames in, the opening animation is still under way.
    Step(3);
    const Handle<PopupUI> view = ctrl->Ui();
    Send(kClose);
    ctrl->Dispose();
    Retire(std::move(ctrl));
    // A retired controller stays reachable for the rest of the frame, and after the next step the
    // same call throws.
    EXPECT_NO_THROW(view->Ctrl());
    Step();
    EXPECT_THROW(view->Ctrl(), DeadHandleError);
    trail.clear();
    Wait(kPastAnimation);
    // The closing animation finishes without the controller, and the interrupted opening does not
    // report "opened".
    EXPECT_THAT(trail, ElementsAre("closed", "destroy"));
}

TEST_F(UIMgrTest, AThrowingCloseHookStillRemovesTheScreenAndItsMask) {
    ExpectError("broken hook");
    // The exception is logged instead of reaching the test, and the rest of the closing must still
    // run, or the mask would go on catching touches.
    actions["close"] = [](BaseUI&) { throw std::runtime_error("broken hook"); };
    Send(kOpen);
    Send(kClose);
    Wait(kPastAnimation);
    EXPECT_FALSE(Stage::Instance().HitTest({5, 5}));
}

TEST_F(UIMgrTest, TheMaskCoversEveryCornerAtTheSmallestScaleAndTakesItsColourAndAlphaFromThePool) {
    OpenPage("Page");
    // The bottom right corner of the 720 by 1280 stage, read before the mask lies over it.
    const uint32_t bare = PixelAt(719, 1279);
    Send(kOpen);
    const Handle<Graph> mask = ctrl->Ui()->uiMask;
    const uint32_t masked = PixelAt(719, 1279);
    // The mask takes 0.75 of the light, so a channel of 200 drops to about 50.
    EXPECT_NEAR(masked & 0xFF, (bare & 0xFF) / 4, 2);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(719, 0), Vec2(0, 1279), Vec2(719, 1279)}) {
        EXPECT_EQ(Stage::Instance().HitTest(corner), mask);
    }

    Send(kClose);
    Wait(kPastAnimation);
    Send(kOpen);
    // A closed mask goes back to a pool, and the next screen gets the same object.
    EXPECT_EQ(ctrl->Ui()->uiMask, mask);
    EXPECT_EQ(mask->FillColor(), UIInfoConst::DefaultUIMaskColor);
    // On a reused mask the alpha counts twice: 0.75 * 0.75 = 0.5625 is taken away, so a channel of
    // 200 drops to about 87 and not to 50.
    EXPECT_FLOAT_EQ(mask->Alpha(), UIInfoConst::DefaultUIMaskColor.a);
    // A quarter of the light passes a new mask; the reused one also fades its fill by its alpha.
    EXPECT_NEAR(PixelAt(719, 1279) & 0xFF, (bare & 0xFF) * (1 - 0.75 * 0.75), 2);
}

// Each mask lets through what its own colour leaves, whatever else its layer holds: a popup beneath another shows
// dimmed, and the screen beneath both shows through both masks.
TEST_F(UIMgrTest, APopupOverAnotherOfItsLayerLeavesItDimmedBeneathItsOwnMask) {
    // Reads the pixel afresh at each call, as a double so that the divisions below keep their
    // fractions.
    const auto corner = [this] { return static_cast<double>(PixelAt(719, 1279) & 0xFF); };
    OpenPage("Main");
    const double bare = corner();

    const auto lowerPage = OpenPage("Lower page", UIInfo::Dialog());
    Wait(kPastAnimation);
    const double page = corner();
    Send(kOpen);
    Wait(kPastAnimation);
    EXPECT_NEAR(corner(), page * (1 - UIInfoConst::DefaultUIMaskColor.a), 2) << "the page beneath shows dimmed";
    Send(kClose);
    lowerPage->Close();
    // Both closing animations must end, or their masks would not yet be back in the pool.
    Wait(kPastAnimation);

    // Both masks come from the pool now, alike.
    const auto lowerPopup = OpenPage<Screens::com_popup>("Lower popup", UIInfo::Dialog());
    Wait(kPastAnimation);
    // The light left by one mask. If a mask passes the share f, then one = bare * f, and two masks
    // pass bare * f * f = one * one / bare. With bare 200 and one 87.5 that is about 38.
    const double one = corner();
    // Near black the tolerance of 2 would accept a missing second mask as well.
    ASSERT_GT(one * one / bare, 8) << "the test needs a screen that shows through two masks";
    Send(kOpen);
    Wait(kPastAnimation);
    EXPECT_NEAR(corner(), one * one / bare, 2) << "the screen beneath shows through both masks";
    lowerPopup->Close();
    Wait(kPastAnimation);
    EXPECT_NEAR(corner(), one, 2);
}

TEST_F(UIMgrTest, AMaskClosesOnlyTheScreenThatAskedForIt) {
    popupInfo = {.isNeedUIMask = true, .isNeedUIMaskCloseUIEvent = true};
    Send(kOpen);
    // The point lies on the mask, outside the popup itself.
    Tap({5, 5});
    EXPECT_FALSE(ctrl->IsOpen());

    popupInfo.isNeedUIMaskCloseUIEvent = false;
    Send(kOpen);
    Tap({5, 5});
    EXPECT_TRUE(ctrl->IsOpen());
}

TEST_F(UIMgrTest, AHiddenScreenKeepsTickingAndHoldingTheWorld) {
    popupInfo = {.isTickUpdate = true, .isClosetWorldRaycast = true};
    Send(kOpen);
    const auto other = OpenPage("Other", {.isClosetWorldRaycast = true});
    trail.clear();
    // Hiding is not closing: the popup keeps its hold on the world, so when the other screen gives
    // back its own, one hold is left.
    ctrl->Ui()->Hide();
    other->Close();
    Step();
    EXPECT_FALSE(WorldTakesPointers());
    EXPECT_FALSE(ctrl->Ui()->ui->IsShown());
    ctrl->Ui()->Display();
    EXPECT_THAT(TakeTrail(), ElementsAre("hide", "tick", "display"));

    // Close goes past the controller, unlike CtrlCloseUI, and here it comes from inside the
    // screen's own update.
    actions["tick"] = &BaseUI::Close;
    Step(2);
    // Two frames pass but there is one tick, because the first already closed the screen.
    EXPECT_THAT(trail, ElementsAre("tick", "unlisten", "close", "destroy"));
    EXPECT_TRUE(WorldTakesPointers());
    Send(kOpen);
    EXPECT_TRUE(ctrl->IsOpen()) << "a view that closed past its controller must not block the next";
}

TEST_F(UIMgrTest, ScreensAreListedAsTheyAreStacked) {
    const auto bar = OpenPage("Bar", {.layerType = UILayerType::Top});
    OpenPage("Tips", {.layerType = UILayerType::Tips});
    OpenPage("Dialog", {.layerType = UILayerType::Top});
    OpenPage("Main");
    // The layer decides before the order of opening: "Main" was opened last and still lies at the
    // bottom.
    EXPECT_THAT(ScreenNames(), ElementsAre("Main", "Bar", "Dialog", "Tips"));

    UIMgr::Instance().SetUILayer(bar.get(), UILayerType::Animation);
    // The Animation layer lies above Top and below Tips.
    EXPECT_THAT(ScreenNames(), ElementsAre("Main", "Dialog", "Bar", "Tips"));
    // Back in the Top layer, the bar lands beneath "Dialog", not above it.
    UIMgr::Instance().SetUILayerToTop(bar.get(), UILayerType::Top);
    // No screen has this name, and the call must change nothing.
    UIMgr::Instance().SetUILayer(UIMgr::Instance().GetDynamicUI("Absent"), UILayerType::Top);
    EXPECT_THAT(ScreenNames(), ElementsAre("Main", "Bar", "Dialog", "Tips"));
}

TEST_F(UIMgrTest, BulkClosesCopeWithHooksThatCloseOthers) {
    const auto first = OpenPage("First");
    // The switch of scene closes this screen and leaves the two without the flag open.
    OpenPage("Scenic", {.isSwitchSceneCloseUI = true});
    Send(kOpen);
    SceneMgr::Instance().AddScene<EmptyScene>();
    SceneMgr::Instance().SwitchScene(0);
    EXPECT_THAT(ScreenNames(), ElementsAre("First", "PopupUI"));

    // Closes another screen while CloseAllUI is still working through them, so the set of open
    // screens changes under it. The captured pointer keeps the page alive for as long as the
    // action is stored.
    actions["close"] = [first](BaseUI&) { first->Close(); };
    UIMgr::Instance().CloseAllUI();
    EXPECT_THAT(ScreenNames(), IsEmpty());
}

TEST_F(UIMgrTest, TheBackStackSendsTheDeclaredIdsAndKeepsStaleRecords) {
    UIMgr& mgr = UIMgr::Instance();
    UICtrlDispatcher::Instance().AddListener(kPing, [] { trail.push_back("reopen"); });
    const auto page = OpenPage("Page", {.openMsg = kPing});
    OpenPage("Twin");
    // Opening "Twin" has not changed the current entry.
    EXPECT_EQ(mgr.GetNowBaseUI(), page.get());
    EXPECT_EQ(mgr.GetBeforeBaseUI(), nullptr);

    popupInfo = {.closeMsg = kClose};
    Send(kOpen);
    page->Close();
    // The page is closed but stays on record, so the way back still leads to it.
    EXPECT_EQ(mgr.GetBeforeBaseUI(), page.get());
    trail.clear();
    mgr.OpenBeforeNormalUI();
    // The popup's closeMsg is sent first and closes it, then the page's openMsg is sent, which the
    // listener above records as "reopen".
    EXPECT_THAT(trail, ElementsAre("unlisten", "close", "destroy", "reopen"));
}

TEST_F(UIMgrTest, ALiftedWidgetKeepsItsPlaceAndReturnsOrGoesWithItsScreen) {
    UIMgr& mgr = UIMgr::Instance();
    const auto page = OpenPage("Page");
    // The button sits at (20, 20) within the page, so it shows at (50, 60) and has to stay there
    // when it changes parents.
    page->ui->SetPosition({30, 40});
    const Handle<Widget> button = page->ui->btn_corner;
    const int index = page->ui->GetChildIndex(*button);

    mgr.SetGObjectLayer(UILayerType::Top, {button});
    // Lifting it a second time must not replace the remembered home, which is still the page.
    mgr.SetGObjectLayer(UILayerType::Animation, {button});
    Step();
    EXPECT_EQ(button->Parent()->Name(), "Animation");
    EXPECT_EQ(button->LocalToRoot(), Vec2(50, 60));
    // The text was never lifted, and resetting it along with the button must do no harm.
    mgr.ResetGObjectLayer({page->ui->text_item, button});
    Step();
    EXPECT_EQ(page->ui->GetChildIndex(*button), index);
    EXPECT_EQ(button->LocalToRoot(), Vec2(50, 60));

    mgr.SetGObjectLayer(UILayerType::Animation, {button});
    page->Close();
    Step(3);
    // The button hangs in another layer at this point, yet it goes when its page does.
    EXPECT_FALSE(button);
    mgr.ResetGObjectLayer({button});
}

TEST_F(UIMgrTest, RegisteredFontsGoToTheToolkitAndMissingOnesAreSkippedQuietly) {
    // Font registration outlives the test, so a destructor clears it however the test ends.
    struct ClearFonts {
        ~ClearFonts() { FontRegistry::Clear(); }
    } clearFonts;
    // The file holds the name of a font family, and its line end must not become part of that
    // name.
    WriteAsset("fonts/DynamicFont/Round.font", "DejaVu Sans\n");
    WriteAsset("fonts/DynamicFont/Plain.font", "DejaVu Serif");
    // Switched off first, so that the check below shows RegisterFont turning it on.
    FontRegistry::SetEnhancedTextOutline(false);
    // The first name becomes the default, which an empty font name then resolves to. "Missing" has
    // no file and is passed over without a log entry.
    UIMgr::Instance().RegisterFont("Round", {"Missing", "Plain"});
    EXPECT_TRUE(FontRegistry::EnhancedTextOutline());
    EXPECT_EQ(FontRegistry::DefaultFontName(), "Round");
    EXPECT_EQ(FontRegistry::FamilyFor(""), "DejaVu Sans");
    EXPECT_EQ(FontRegistry::FamilyFor("Plain"), "DejaVu Serif");
    EXPECT_EQ(FontRegistry::Find("Missing"), nullptr);
    EXPECT_EQ(UIMgr::Instance().FindFont("Plain"), FontRegistry::Find("Plain"));
    EXPECT_EQ(CountLogged("Missing"), 0);
}

TEST_F(UIMgrTest, AScreenWithoutANameIsRefused) {
    struct Nameless : BaseUI {
        // No uiName is set, so the error has to identify the screen by its package and asset.
        Nameless() : BaseUI({.packageName = "Screens", .assetName = "com_page"}) {}
    };
    ExpectError("Nameless Screens/com_page UI Name Is Null");
    const auto view = BaseUI::Make<Nameless>(nullptr);
    view->Open();
    view->Close();
    EXPECT_THAT(ScreenNames(), IsEmpty());
}

TEST_F(UIMgrTest, EachCellGetsOneItemController) {
    // Refreshes from its data when SetData is called, so the title changes without a Step.
    struct ButtonCtrl final : GCtrl<Button> {
        using GCtrl::GCtrl;
        void OnBind() override { trail.push_back("bind"); }
        void AddListener() override { trail.push_back("listen"); }
        void OnFreshView() override { ui->SetTitle(mData.Get<std::string>()); }
    };
    const auto page = OpenPage("Page");
    GCtrlTable<ButtonCtrl> table;
    table.Get(page->ui->btn_corner).SetData("one");
    table.Get(page->ui->btn_corner).SetData("two");
    // Two calls for the same cell bind and listen once, so the second reused the controller and
    // merely gave it new data.
    EXPECT_THAT(trail, ElementsAre("bind", "listen"));
    EXPECT_EQ(TextAt("Page/btn_corner"), "two");
    // The text is no button, so its controller is left without a view.
    EXPECT_FALSE(table.Get(page->ui->text_item).ui);
}

TEST_F(UIMgrTest, WidgetsAndWorldObjectsConvertBetweenTheirSpaces) {
    const auto page = OpenPage("Page");
    Widget& item = *page->ui->text_item;
    page->ui->SetPosition({10, 20});
    // The page's offset is included: the text sits at (100, 400) in the page, and the page at (10,
    // 20).
    EXPECT_EQ(PlixExtension::GetRect(item), (Rect{110, 420, 200, 50}));
    PlixExtension::SetUIPos(item, {700, -300});
    PlixExtension::ClampPos(item, *page->ui->back);
    // Clamping moves x back to 530, where the right edge 530 + 200 = 730 meets that of the page,
    // and brings y down to the page's top at 20.
    EXPECT_EQ(PlixExtension::GetUIPos(item), Vec2(530, 20));

    SceneObject& gem = SceneObject::Make("gem");
    gem.SetPosition({101, 102, 0});
    const Handle<Graph> holder = PlixExtension::CreateHolder(gem, UILayerType::Animation);
    // The numbers fit 100 UI units to a world unit with y turned over: world (100, 100) is the
    // stage centre (360, 640), so the gem lies at 360 + 100 and 640 - 200.
    EXPECT_LT(glm::distance(PlixExtension::GetUIPos(*holder), Vec2(460, 440)), 0.01f);
    EXPECT_EQ(gem.LocalScale(), Vec3(100));
    // Unwrapping parts the two, so the holder goes away while the gem stays alive.
    const Handle<SceneObject> freed = PlixExtension::Unwrap(*holder);
    Step(2);
    EXPECT_EQ(freed, &gem);
    EXPECT_FALSE(holder);
}

TEST_F(UIMgrTest, FlagsAndAvatarsFallBackToTheirDefaults) {
    CommonLoadMgr& common = CommonLoadMgr::Instance();
    EXPECT_EQ(common.LoadGamePlixUrl("no_such_item"), "");
    // The country code is lowered to form the name, and an unknown code gets the default flag.
    EXPECT_THAT(common.GetFlag("US"), testing::EndsWith("nation_us"));
    EXPECT_THAT(common.GetFlag("??"), testing::EndsWith("nation_default"));

    server.emplace();
    server->Serve("/head.png", EncodePng(Bitmap(4, 4, 0xFFFF0000)));
    Deployment::Current().pictureUrls = {server->Url("http", "/")};
    const auto ask = [&] {
        common.GetHeadNTextureOrUrl(
            server->Url("http", "/head.png"), [] { trail.push_back("texture"); },
            [](const std::string& url) { trail.push_back(url); });
    };
    ask();
    Exchange();
    EXPECT_THAT(TakeTrail(), ElementsAre(testing::EndsWith("icon_defaultHead"), "texture"));
    ask();
    // The texture is cached by now, so it comes within the call and the default head is skipped.
    EXPECT_THAT(TakeTrail(), ElementsAre("texture"));
    // The deployment is shared with the tests that follow, so its defaults are put back.
    Deployment::Current() = Deployment::Defaults();
}

}  // namespace
}  // namespace tarvexo
