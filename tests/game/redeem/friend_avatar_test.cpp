// Avatars arrive late, and the rows of a friend list are reused meanwhile.
#include "framework/core/app/deployment.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/live_game.h"
#include "runtime/engine/draw/bitmap.h"
#include "runtime/toolkit/widgets/loader.h"
#include "support/loopback_server.h"

namespace tarvexo {
namespace {

using FriendAvatar = LiveGame;

// Of three rows asking for the same picture, only the one still waiting for it may receive it.
TEST_F(FriendAvatar, GoesOnlyToARowThatStillShowsThatFriend) {
    const TempFolder folder;
    WritePng(Picture::FromSvg(R"(<svg width="8" height="8"/>)", "blank")->Rasterize(8, 8), folder / "head.png");
    LoopbackServer site;
    site.Serve("/head", ReadFile(folder / "head.png"));
    Start();
    Deployment::Current().pictureUrls = {site.Url("http", "/")};

    CommonLoadMgr& pictures = CommonLoadMgr::Instance();
    Loader reused;
    auto closed = std::make_unique<Loader>();
    Loader kept;
    for (Loader* row : {&reused, closed.get(), &kept}) pictures.ShowHead(*row, site.Url("http", "/head"));
    // A new request takes this row over before the first picture has arrived.
    pictures.ShowHead(reused, "");
    // The load outlives this row, so a delivery through a kept pointer would touch freed memory.
    closed.reset();

    WaitUntil([&] { return kept.Url().empty(); }, "the avatar");
    // Leaves time for a late delivery to spoil the reused row.
    Wait(0.5);
    EXPECT_EQ(reused.Url(), pictures.LoadGamePlixUrl("icon_defaultHead"));
}

}  // namespace
}  // namespace tarvexo
