/*
 * Registers small models, a controller and a screen controller with the shared ModuleMgr and reads
 * the order of their hooks from a shared journal. Take drains the journal, so each expectation
 * covers just what happened since the previous one. Local storage is checked through a registered
 * model and the stored setting, and DelayList on its own, without the engine fixture.
 */
#include <gtest/gtest.h>

#include "framework/core/app/app.h"
#include "framework/core/app/base_ctrl.h"
#include "framework/core/app/base_model.h"
#include "framework/core/app/delay_list.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/journal.h"
#include "framework/ui/screen/base_ui_ctrl.h"
#include "runtime/engine/settings.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

constexpr MsgId kPing = 1;

Journal& journal = Journal::Shared();

template <char kName>
struct NotingModel : BaseModel {
    // The inner parentheses build a std::string first. Without them kName + "." would add a char
    // to a pointer instead of joining text.
    void Note(const std::string& hook) { journal.Note(kName + ("." + hook)); }

    void AddListener() override {
        Listen(modelDispatcher, kPing, {this, [this] { Note("ping"); }});
    }
    void OnInit() override { Note("init"); }
    void OnReadData() override { Note("read"); }
    void OnDispose() override { Note("dispose"); }
};
// Registered as z before a, so that registration order cannot be confused with alphabetical order.
struct ZooModel : NotingModel<'z'> {};
struct AntModel : NotingModel<'a'> {};

struct ShopCtrl : BaseCtrl {
    void AddListener() override { Listen(ctrlDispatcher, kPing, {this, journal.Noting("shop.ping")}); }
    // Tells whether the dispatcher was already assigned when this hook ran; a null one would show
    // up as "unassigned".
    void AddServerListener() override { journal.Note(wsNetDispatcher ? "shop.server" : "unassigned"); }
    void OnInit() override { journal.Note("shop.init"); }
    void OnDispose() override {
        // Pings itself while being disposed. No second "shop.ping" is expected, so the
        // controller's own listeners must be gone before this hook runs, while the dispatcher is
        // still usable.
        ctrlDispatcher->Dispatch(kPing);
        journal.Note("shop.dispose");
    }
};

struct ShopUICtrl : BaseUICtrl {
    void OpenUI(const Payload&) override {}
    void CloseUI(const Payload&) override {}
    void OnDispose() override { journal.Note("screen.dispose"); }
};

struct ModulesTest : EngineFixture {
    ModuleMgr& modules = ModuleMgr::Instance();
};

TEST_F(ModulesTest, ModulesAreLiveWhenMadeAndDisposedModelsFirstInRegistrationOrder) {
    // The screen goes in first and the models last, the reverse of the disposal order expected
    // below, so that order must come from the kind of module.
    modules.AddUICtrl<ShopUICtrl>();
    modules.AddCtrl<ShopCtrl>();
    modules.AddModel<ZooModel, AntModel>();
    modules.ModuleReadData();
    CtrlDispatcher::Instance().Dispatch(kPing);
    EXPECT_EQ(journal.Take(), "shop.server shop.init z.init a.init z.read a.read shop.ping");
    EXPECT_EQ(ModuleMgr::Model<AntModel>().modelName, "AntModel");
    EXPECT_EQ(&ModuleMgr::Ctrl<ShopCtrl>(), modules.GetCtrl("ShopCtrl"));
    EXPECT_EQ(ModuleMgr::UICtrl<ShopUICtrl>().ctrlName, "ShopUICtrl");

    modules.DisposeAllModule();
    EXPECT_EQ(journal.Take(), "z.dispose a.dispose shop.dispose screen.dispose");
    ExpectError("[ModuleManager]No Have This Ctrl ShopCtrl");
    ExpectError("[ModuleManager]No Have This Model AntModel");
    EXPECT_EQ(modules.GetCtrl("ShopCtrl"), nullptr);
    EXPECT_THROW(ModuleMgr::Model<AntModel>(), std::logic_error);
}

TEST_F(ModulesTest, AReplacedModelKeepsListeningAndAResetOneListensOnce) {
    modules.AddModel<ZooModel>();
    // Puts an AntModel under the name ZooModel. The replaced model is not disposed and still hears
    // the ping, while the reset one runs its hooks again yet answers once.
    modules.AddModel("ZooModel", Create<AntModel>());
    journal.Take();

    modules.ResetModel("ZooModel");
    ModelDispatcher::Instance().Dispatch(kPing);
    EXPECT_EQ(journal.Take(), "a.dispose a.init z.ping a.ping");
}

TEST_F(ModulesTest, LocalStorageIsPerUserAndKeepsTheUserOutOfTheLog) {
    modules.AddModel<ZooModel>();
    ZooModel& model = ModuleMgr::Model<ZooModel>();
    // Storage keys contain the user's id, so without a user there is no key and the call throws.
    EXPECT_THROW(model.HasLocalStorage(), std::logic_error);

    App::UserInfo = UserInfo{"secret42"};
    model.WriteLocalStorage(std::vector{1, 2});
    EXPECT_EQ(Settings::GetString("M_ZooModel_secret42"), "[1,2]");
    EXPECT_EQ(model.ReadLocalStorage<std::vector<int>>(), (std::vector{1, 2}));
    EXPECT_EQ(CountLogged("secret42"), 0);
    model.DeleteLocalStorage();
    EXPECT_FALSE(model.HasLocalStorage());
}

TEST(DelayListTest, RemovesThenAppendsOnlyWhenApplied) {
    using Item = std::shared_ptr<DelayItem>;
    const Item a = std::make_shared<DelayItem>(), b = std::make_shared<DelayItem>(), c = std::make_shared<DelayItem>();
    DelayList<DelayItem> list;
    list.assign({a, b});
    list.DelayRemove(*a);
    list.DelayAdd(c);
    list.DelayAdd(a);
    EXPECT_EQ(list, (std::vector{a, b}));
    // Removals come before additions: [a, b] loses a, then gains c and a, giving [b, c, a]. The
    // second call finds nothing left to apply.
    list.ApplyDelayCommand();
    list.ApplyDelayCommand();
    EXPECT_EQ(list, (std::vector{b, c, a}));
    // Works at once, with no ApplyDelayCommand: [b, c, a] loses c at index 1.
    list.DelayRemoveAt(1);
    EXPECT_EQ(list, (std::vector{b, a}));
}

}  // namespace
}  // namespace tarvexo
