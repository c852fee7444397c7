// The driver's own commands, on a dialog that is no part of the game.

#include "framework/ui/ui_mgr.h"
#include "game/live_game.h"
#include "runtime/io/asset_paths.h"
#include "runtime/toolkit/stage.h"
#include "ui/Fixture.h"

namespace tarvexo {
namespace {

using DriverCommands = LiveGame;

// Builds a dialog directly in a window layer and works it through driver commands, which find
// parts by path. SetName supplies the first part of that path, and a list row is addressed by its
// index.
TEST_F(DriverCommands, TapTypeScrollAndPhotographADialog) {
    Start();
    UiPackage::AddFolder(SourceDir() / "tests/support/ui");
    UiPackage::Add("Fixture");
    const Handle<Fixture::com_dialog> dialog =
        UIMgr::Instance().LayerWindow(UILayerType::System).AddChild(Fixture::com_dialog::CreateInstance());
    dialog->SetName("Dialog");
    dialog->SetSize(kDesignRect.Size());
    int given = -1;
    dialog->list_friends->SetItemRenderer<Fixture::com_friend>(
        {dialog, [&](int index, Fixture::com_friend& row) {
             // The index is captured by value because the click comes long after the renderer has
             // returned.
             row.btn_give->SetOnClick({dialog, [&given, index] { given = index; }});
         }});
    dialog->list_friends->SetItemCount(12);

    Type("Dialog/input_mail", "two words");
    EXPECT_EQ(Text("Dialog/input_mail"), "two words");

    const std::string lastRow = "Dialog/list_friends/11/btn_give";
    // The last of the 12 rows starts out of view, and a tap on something that cannot be reached is
    // refused. After three upward drags and a wait for the list to settle, the same tap works.
    EXPECT_EQ(Try("tap " + lastRow)["ok"], false);
    const Vec2 list = dialog->list_friends->RootCenter();
    for (int swipe = 0; swipe < 3; ++swipe) Drag(list.x, list.y, list.x, list.y - 500);
    Wait(2);
    Tap(lastRow);
    EXPECT_EQ(given, 11);

    const TempFolder folder;
    Do("shot " + (folder / "dialog.png").string());
    EXPECT_TRUE(ReadFile(folder / "dialog.png").starts_with("\x89PNG"));
}

TEST_F(DriverCommands, OpenLetsTheStartEndFirst) {
    Launch();
    // Given straight after Launch, without the wait that Start includes, so the command itself
    // must hold back until the start is over.
    Do("open CheckInUI");
    EXPECT_TRUE(IsOpen("CheckInUI"));
}

TEST_F(DriverCommands, ABadCommandIsAnsweredAndChangesNothing) {
    Start();
    // Comparing the whole state shows that a refused command had no partial effect.
    const Json before = State();
    for (const char* command :
         {"dance", "wait", "wait -1", "wait nan", "tap 1", "tap Nowhere/btn", "drag 1 2 3", "key home", "focus maybe",
          "video later", "skip -5", "open Nothing", "state now", "shot /proc/none/x.png"}) {
        const Json answer = Try(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer["error"].AsString(), "") << command;
    }
    EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace tarvexo
