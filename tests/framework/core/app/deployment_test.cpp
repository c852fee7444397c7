/*
 * Checks how a deployment is built from the defaults and an optional JSON file in a data folder,
 * and how page addresses are derived from it. A folder without the file yields the defaults, and a
 * file replaces just the entries it names. A page stored as a bare path is resolved at lookup
 * against the first web socket URL, so changing webSocketUrls changes the address. A file that
 * cannot be used makes Load throw instead of falling back.
 */
#include "framework/core/app/deployment.h"

#include <gtest/gtest.h>

#include "runtime/io/files.h"

namespace tarvexo {
namespace {

TEST(DeploymentTest, TheDataFoldersFileOverridesOnlyWhatItNames) {
    const TempFolder folder;
    EXPECT_EQ(Deployment::Load(folder.Path()).webSocketUrls, Deployment::Defaults().webSocketUrls);

    WriteFileAtomic(folder / Deployment::kFileName,
                    R"({"webSocketUrls": ["wss://a.example"], "pageUrls": {"help": "https://b.example"}})");
    const Deployment deployment = Deployment::Load(folder.Path());
    EXPECT_EQ(deployment.webSocketUrls, std::vector<std::string>{"wss://a.example"});
    EXPECT_EQ(deployment.PageUrl("help"), "https://b.example");
    EXPECT_EQ(deployment.PageUrl("other"), "");
    EXPECT_EQ(deployment.aesKey, Deployment::Defaults().aesKey);
}

TEST(DeploymentTest, APageGivenAsAPathIsOnTheGamesOwnServer) {
    Deployment deployment = Deployment::Defaults();
    for (const char* page : {"termsOfService", "store", "feedback"}) {
        EXPECT_TRUE(deployment.pageUrls.at(page).starts_with("/pages/")) << page << " has a working default";
        EXPECT_EQ(deployment.PageUrl(page), "") << "no server yet";
    }
    // The first URL alone decides: its host and port are kept while ws turns into http, and
    // further down wss into https. A page that is already a full address is returned as it stands.
    deployment.webSocketUrls = {"ws://127.0.0.2:40123", "ws://127.0.0.3:40123"};
    EXPECT_EQ(deployment.PageUrl("termsOfService"), "http://127.0.0.2:40123/pages/terms");
    deployment.webSocketUrls = {"wss://play.example"};
    EXPECT_EQ(deployment.PageUrl("feedback"), "https://play.example/pages/feedback");
    deployment.pageUrls["feedback"] = "https://b.example/write";
    EXPECT_EQ(deployment.PageUrl("feedback"), "https://b.example/write");
}

TEST(DeploymentTest, AnUnusableFileIsRefusedByName) {
    const TempFolder folder;
    const auto file = folder / Deployment::kFileName;
    // Apart from the broken JSON, each text spoils one entry, such as a web socket URL given twice
    // or ending in a slash, or a picture URL lacking its closing slash or its host.
    for (const char* text :
         {"{", R"({"aesKey": "short"})", R"({"webSocketUrls": ["ws://a/"]})",
          R"({"webSocketUrls": ["ws://a", "ws://a"]})", R"({"webSocketUrls": ["http://a"]})",
          R"({"pageUrls": {"help": "file:///etc/passwd"}})", R"({"pictureUrls": ["https://a.example"]})",
          R"({"pictureUrls": ["https:///"]})", R"({"pictureUrls": ["file:///pictures/"]})"}) {
        WriteFileAtomic(file, text);
        try {
            Deployment::Load(folder.Path());
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(file.string())) << error.what();
        }
    }
}

}  // namespace
}  // namespace tarvexo
