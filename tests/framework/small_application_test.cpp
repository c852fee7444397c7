// The whole framework in one life: boot, talk to a server, read tables, show a screen, play a video, restart, quit.
#include <gmock/gmock.h>

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/config/base_vo_model.h"
#include "framework/core/config/config_mgr.h"
#include "framework/core/config/json_config_parser.h"
#include "framework/core/util/encrypt_util.h"
#include "framework/net/codec/json_encrypt_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/ui_mgr.h"
#include "runtime/engine/scene/scene.h"
#include "support/hosted_app_fixture.h"
#include "ui/Screens.h"

namespace tarvexo {
namespace {

constexpr MsgId kOpenGift = 1;
constexpr MsgId kCloseGift = 2;

// The payload is a bare int, which travels under "data" beside the message name in "type".
TARVEXO_C2S(C2S_claim, int);
TARVEXO_S2C(S2C_balance, int);

struct GiftVO : BaseVO {
    int amount = 0;
};
TARVEXO_RECORD(GiftVO, (BaseVO), (amount))

struct GiftVOModel final : BaseVOModel<GiftVOModel, GiftVO> {
    // "Gift" is the key under which the rows stand in the config written by SetUp.
    GiftVOModel() : BaseVOModel("Gift", "Gift.xlsx", KeyIndex::No) {}
};

// The view and its controller name each other as template arguments, so one has to be declared
// ahead. For the same reason the body of OnOpenBefore stands below the controller, whose members
// it uses.
class GiftUICtrl;

class GiftUI final : public ScreenView<Screens::com_popup, GiftUICtrl> {
public:
    GiftUI() : ScreenView(UIInfo::Dialog()) {}

private:
    void OnOpenBefore(const Payload& args) override;
};

class GiftUICtrl final : public ScreenCtrl<GiftUI> {
public:
    GiftUICtrl() : ScreenCtrl(kOpenGift, kCloseGift) {}

    static int Amount() { return GiftVOModel::Instance().RequireVO(1).amount; }
    // The advert reports back to the controller and not to the screen, so the reward still arrives
    // when the screen has been closed meanwhile.
    void Claim() { ChannelMgr::Instance().ShowVideoAd({this, &GiftUICtrl::Pay}); }

    int balance = 0;

private:
    void AddServerListener() override { Listen(wsNetDispatcher, S2C_balance::kName, {this, &GiftUICtrl::OnBalance}); }
    void OnBalance(const S2C_balance& message) { balance = message.data; }
    // Sends the claim after a watched advert and leaves the balance alone, which changes when the
    // server's message comes.
    void Pay(bool watched) {
        if (watched) C2S_claim(Amount()).Send();
    }
};

void GiftUI::OnOpenBefore(const Payload& /*args*/) {
    ui->text_amount->SetText(std::to_string(GiftUICtrl::Amount()));
    ui->btn_claim->OnClick({&Ctrl(), &GiftUICtrl::Claim});
    ui->btn_close->OnClick({this, &GiftUI::CtrlCloseUI});
}

class SmallApplicationTest : public HostedAppFixture {
protected:
    void SetUp() override {
        // The lambda runs again after a restart, so what a new life needs registered belongs
        // inside it.
        Boot([this] {
            ++starts;
            ConfigMgr::Instance().AddConfigVOModels<GiftVOModel>();
            WSNetMgr::Instance().RegisterProtoTypes<C2S_claim, S2C_balance>();
            ModuleMgr::Instance().AddUICtrl<GiftUICtrl>();
        });
        AppConst::ConfigServerVersion = "v2";
        // The path carries the same version as ConfigServerVersion above. The table is encrypted
        // first and Base64 encoded second, the form in which a downloaded config is stored.
        WriteFileAtomic(JsonConfigParser::DownloadedPath("v2"),
                        Base64EncodeUtil::Base64Encode(AESEncryptUtil::Encrypt(R"({"Gift":[{"id":1,"amount":120}]})")));
    }

    // Plays one full round and can be repeated. The server outlives a restart and remembers
    // earlier claims, so the caller passes how many it already has.
    void PlayOneGift(size_t claimsSoFar) {
        LogIn();
        ConfigMgr::Instance().ParseAllConfig();
        const GiftUICtrl& ctrl = ModuleMgr::UICtrl<GiftUICtrl>();
        // A restart makes the controller anew, so the balance is 0 in the second life as well.
        EXPECT_EQ(ctrl.balance, 0);

        server->PushText(R"({"type":"S2C_balance","data":5})");
        Exchange();
        EXPECT_EQ(ctrl.balance, 5);

        UICtrlDispatcher::Instance().Dispatch(kOpenGift);
        Wait(0.5);
        EXPECT_EQ(TextAt("GiftUI/text_amount"), "120");
        Tap("GiftUI/btn_claim");
        UICtrlDispatcher::Instance().Dispatch(kCloseGift);
        Wait(1);
        EXPECT_EQ(TextAt("GiftUI/text_amount"), std::nullopt);
        // The screen is gone but the advert is still running, so no further claim may have been
        // sent.
        EXPECT_EQ(Received("C2S_claim").size(), claimsSoFar);

        Wait(2.5);
        // In the second life this expects two claims of 120.
        EXPECT_EQ(Received("C2S_claim"), std::vector<Json>(claimsSoFar + 1, 120));
        // The same message type now comes as encrypted binary instead of plain text. The balance
        // is replaced and not added to: the server itself sends 5 + 120 = 125.
        server->PushBinary(JsonEncryptUtil::EncryptJsonProto(S2C_balance::kName, 125));
        Exchange();
        EXPECT_EQ(ctrl.balance, 125);
    }

    int starts = 0;
};

TEST_F(SmallApplicationTest, LivesTheSameLifeAgainAfterARestartAndQuitsWithAScreenOpen) {
    PlayOneGift(0);
    // Taken after a full round, so that the second life can be held to the same number of scene
    // roots.
    const size_t rootsBefore = Scene::Roots().size();

    // The screen is left open on purpose, so the restart has to remove it.
    UICtrlDispatcher::Instance().Dispatch(kOpenGift);
    App::Restart();
    Step(5);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(UIMgr::Instance().GetExistDynamicUICount(), 0);
    EXPECT_EQ(TextAt("GiftUI/text_amount"), std::nullopt);

    PlayOneGift(1);
    EXPECT_LE(Scene::Roots().size(), rootsBefore);

    UICtrlDispatcher::Instance().Dispatch(kOpenGift);
    const Handle<GiftUI> view = ModuleMgr::UICtrl<GiftUICtrl>().Ui();
    ASSERT_TRUE(view);
    // Shutting down must destroy the open screen, which empties the handle.
    GetEngine().Shutdown();
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace tarvexo
