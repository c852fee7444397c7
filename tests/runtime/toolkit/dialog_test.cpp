// The fixture dialog, through its generated class and real input.
#include <cstdlib>

#include "runtime/toolkit/toolkit_fixture.h"
#include "ui/Fixture.h"

namespace tarvexo {
namespace {

using Fixture::com_dialog;
using Fixture::com_friend;

class FixtureDialog : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        Show("<night/><shade/>")->SetName("Behind");
        ui = ShowScreen(com_dialog::CreateInstance());
        ui->list_friends->SetItemRenderer<com_friend>(
            {ui, [this](int index, com_friend& row) {
                 row.text_name->SetText("Friend " + std::to_string(index));
                 row.btn_give->SetOnClick({ui, [this, index] { given.push_back(index); }});
             }});
        ui->list_friends->SetItemCount(12);
    }

    Handle<com_dialog> ui;
    std::vector<int> given;
};

TEST_F(FixtureDialog, IsTappedTypedInAndScrolled) {
    EXPECT_EQ(TextAt("S/title"), "Congratulations");
    EXPECT_EQ(TextAt("S/text_desc"), "Watch 3 videos to earn 120 diamonds");
    EXPECT_EQ(TextAt("S/pb_videos"), "2/3");
    EXPECT_EQ(ui->GetChildAt(3), ui->btn_claim);
    EXPECT_EQ(ui->GetChildAt(14), ui->btn_close);

    Tap("S/input_mail");
    Type("Zoë the Great!");
    PressKey(Key::Backspace);
    EXPECT_EQ(TextAt("S/input_mail"), "Zoë the Gre");

    Tap("S/list_friends/1/btn_give");
    EXPECT_FALSE(ui->input_mail->HasFocus());
    EXPECT_FALSE(CanTap("S/list_friends/11/btn_give"));
    Wheel(ui->list_friends->RootCenter(), -30);
    Wait(2);
    EXPECT_EQ(TextAt("S/list_friends/0/text_name"), std::nullopt);
    Tap("S/list_friends/11/btn_give");
    EXPECT_EQ(given, (std::vector{1, 11}));

    ui->btn_claim->OnClick({ui, [this] { ui->cont_showStatus->SetSelectedIndex(com_dialog::Showstatus_grey); }});
    EXPECT_TRUE(CanTap("S/btn_no"));
    Tap("S/btn_claim");
    EXPECT_EQ(TextAt("S/btn_claim"), "Wait");
    EXPECT_FALSE(CanTap("S/btn_no"));
}

TEST_F(FixtureDialog, HandlerMayCloseItsOwnScreenAndGoOn) {
    bool tweenEnded = false;
    ui->img_prize->TweenFade(0, 0.5f).OnComplete(Action::Unowned([&] { tweenEnded = true; }));
    ui->btn_close->OnClick({ui, [this] {
                                ui->Dispose();
                                ui->text_desc->SetText("Closed");
                            }});
    Tap("S/btn_close");
    Wait(1);
    EXPECT_FALSE(ui);
    EXPECT_FALSE(tweenEnded);
    EXPECT_FALSE(CanTap("S/btn_claim"));
}

TEST_F(FixtureDialog, IsDrawnInTheThemesColours) {
    const Bitmap picture = Capture();
    if (const char* file = std::getenv("TARVEXO_FIXTURE_PNG")) WritePng(picture, file);
    const auto colourAt = [&](Vec2 point) {
        return Color::Rgb(picture.At(static_cast<int>(point.x), static_cast<int>(point.y)));
    };
    const Color button = colourAt(ui->btn_claim->LocalToRoot({40, 60}));
    EXPECT_GT(button.g, button.r + 0.3f);
    const Color cream = colourAt(ui->btn_claim->LocalToRoot({-40, 60}));
    EXPECT_GT(cream.b, 0.75f);
    EXPECT_GT(cream.r, cream.b);
    EXPECT_LT(colourAt({10, 640}).b, 0.3f);
    EXPECT_GT(ui->btn_close->RootBounds().y, 0);
}

}  // namespace
}  // namespace tarvexo
