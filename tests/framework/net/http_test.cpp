/*
 * Runs the HTTP manager and the image downloader against a local test server. Requests are queued
 * by a call and answered on a later Step, while a cached picture is handed over at once. Callbacks
 * carry an owner, and the tests check that an answer is dropped once that owner has gone. Answers
 * and pictures are collected in the fixture's lists, and the server's own request list shows what
 * was really sent.
 */
#include <optional>

#include "framework/core/app/deployment.h"
#include "framework/net/http/download_util.h"
#include "framework/net/http/http_mgr.h"
#include "runtime/engine/draw/bitmap.h"
#include "runtime/engine/scene/scene_object.h"
#include "support/network_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;

class HttpTest : public NetworkFixture {
protected:
    // Draws a blank 20 by 10 picture, serves its PNG bytes and allows pictures from the server's
    // root. Without that last step the downloads in the tests would be refused.
    HttpTest() {
        const TempFolder folder;
        WritePng(Picture::FromSvg(R"(<svg width="20" height="10"/>)", "blank")->Rasterize(20, 10), folder / "a.png");
        server.Serve("/avatar", ReadFile(folder / "a.png"));
        Deployment::Current().pictureUrls = {server.Url("http", "/")};
    }
    // The deployment settings are shared by the whole process, so the changed list must not reach
    // the next test.
    ~HttpTest() override { Deployment::Current() = Deployment::Defaults(); }

    HttpMgr::Callback Answer() {
        return {&owner, [this](bool isError, const HttpResponse& response) {
                    answers.push_back((isError ? "failed " : "ok ") + response.body);
                }};
    }
    DownloadUtil::Callback Keep() {
        return {&owner, [this](const PictureRef& picture) { pictures.push_back(picture); }};
    }

    const std::string avatar = server.Url("http", "/avatar");
    Tracked owner;
    std::vector<std::string> answers;
    std::vector<PictureRef> pictures;
};

TEST_F(HttpTest, OnlyStatus200WithAnotherBodyThanErrorSucceeds) {
    server.Serve("/a", "Error");
    server.Serve("/b", "error");
    server.Serve("/c", "made", 201);
    // Three errors for four requests: /a passes because only the lower-case body "error" counts as
    // a failure. Status 201 fails although its body is fine.
    ExpectError("[HttpMgr]请求失败");
    ExpectError("Code: 201");
    ExpectError("[HttpMgr]" + server.Url("http", "/d") + " Error: HTTP status 404 Code: 404 Text: no such file");
    for (const char* path : {"/a", "/b", "/c", "/d"}) HttpMgr::Instance().Send(server.Url("http", path), Answer(), 60);
    EXPECT_THAT(answers, IsEmpty());
    Step();
    EXPECT_THAT(answers, ElementsAre("ok Error", "failed error", "failed made", "failed no such file"));
}

TEST_F(HttpTest, APostIsOneNamelessFieldAndNeedsACallback) {
    // Without a callback nothing is sent, which is why three calls leave two requests on the
    // server.
    HttpMgr::Instance().Send(avatar, {});
    HttpMgr::Instance().Send(avatar, Answer(), 60, true);
    Step();
    HttpMgr::Instance().Send(avatar, Answer(), 60, true, Json::Parse(R"({"a":1})"));
    Step();

    const std::vector<WebRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "=");
    // The field name before the equals sign is empty; the rest is {"a":1} in percent encoding.
    EXPECT_EQ(requests[1].body, "=%7B%22a%22%3A1%7D");
}

TEST_F(HttpTest, ADownloadWhoseOwnerOrManagerHasGoneCallsNobody) {
    auto screen = std::make_unique<Tracked>();
    DownloadUtil::Instance().DownloadImage(avatar, {screen.get(), [] { FAIL(); }});
    DownloadUtil::Instance().DownloadImage(avatar, Keep());
    HttpMgr::Instance().Send(avatar, {screen.get(), [] { FAIL(); }}, 60);
    // The owner goes before the frame that would deliver. The second caller for the same address
    // still gets its picture, so a dead owner silences its own callback and not the shared
    // download.
    screen.reset();
    Step();
    EXPECT_THAT(pictures, ElementsAre(NotNull()));

    // This callback has no owner that could go, so only Dispose can keep it from being called.
    DownloadUtil::Instance().DownloadImage(avatar, [] { FAIL(); });
    DownloadUtil::Instance().Dispose();
    Step(2);
}

TEST_F(HttpTest, AnImageIsDownloadedOnceForAllWhoAskAndThenCached) {
    DownloadUtil::Instance().DownloadImage(avatar, Keep(), true);
    DownloadUtil::Instance().DownloadImage(avatar, Keep(), true);
    Step();
    // Answered from the cache inside the call, since no Step follows before the count of 3 is
    // checked.
    DownloadUtil::Instance().DownloadImage(avatar, Keep(), true);

    ASSERT_EQ(pictures.size(), 3u);
    // The three callers share one picture object, not equal copies.
    EXPECT_THAT(pictures, testing::Each(pictures[0]));
    EXPECT_EQ(pictures[0]->Size(), Vec2(20, 10));
    EXPECT_EQ(server.Requests().size(), 1u);
}

// A player's picture is an address that another player chose.
TEST_F(HttpTest, PicturesComeOnlyFromTheAddressesThatTheDeploymentAllows) {
    // An empty list allows nothing, "/pictures/" does not cover "/avatar", and the last entry
    // names a host without the server's port.
    for (const auto& allowed :
         {std::vector<std::string>{}, {server.Url("http", "/pictures/")}, {"http://127.0.0.1/"}}) {
        Deployment::Current().pictureUrls = allowed;
        DownloadUtil::Instance().DownloadImage(avatar, Keep(), true);
        // Lives until after the Step, so the silence comes from the refusal and not from a missing
        // owner. A refused address does not even give null, unlike a failed texture.
        Tracked head;
        HttpMgr::Instance().DownTexture(avatar,
                                        {&head, [this](const PictureRef& picture) { pictures.push_back(picture); }});
        Step();
    }
    EXPECT_THAT(pictures, IsEmpty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ACallbackMayAskForTheSameImageAgain) {
    // The inner call arrives while the first download is still handing out its result. It must
    // start a download of its own instead of joining a list that is about to be discarded, hence
    // the two frames.
    DownloadUtil::Instance().DownloadImage(avatar,
                                           {&owner, [&] { DownloadUtil::Instance().DownloadImage(avatar, Keep()); }});
    Step(2);
    EXPECT_THAT(pictures, ElementsAre(NotNull()));
}

TEST_F(HttpTest, AFailedImageCallsNobodyAndIsTriedAfreshLater) {
    const std::string url = server.Url("http", "/late");
    DownloadUtil::Instance().DownloadImage(url, Keep(), true);
    Step();
    server.Serve("/late", "not an image");
    DownloadUtil::Instance().DownloadImage(url, Keep(), true);
    Step();

    EXPECT_THAT(pictures, IsEmpty());
    // The first try ends in a 404, the second in bytes that are no picture. Two requests show that
    // a failure is not remembered.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(CountLogged("下载图片失败"), 2);
}

TEST_F(HttpTest, ATextureIsCachedAndAFailureGivesNull) {
    ExpectError("[HttpMgr]HTTP status 404");
    HttpMgr::Instance().DownTexture(server.Url("http", "/absent"), Keep());
    HttpMgr::Instance().DownTexture(avatar, Keep());
    Step();
    // No Step follows: the texture comes from the cache during the call.
    HttpMgr::Instance().DownTexture(avatar, Keep());
    EXPECT_THAT(pictures, ElementsAre(IsNull(), NotNull(), NotNull()));
}

}  // namespace
}  // namespace tarvexo
