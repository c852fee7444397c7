#include "server/pages.h"

#include <gmock/gmock.h>

#include "runtime/io/files.h"

namespace tarvexo::server {
namespace {

using testing::HasSubstr;

constexpr std::int64_t kNoon = 1798545600;  // 2026-12-29 12:00:00 UTC

WebRequest Get(std::string target) {
    return {.method = "GET", .target = std::move(target)};
}

WebRequest Post(std::string body) {
    return {.method = "POST", .target = "/pages/feedback", .body = std::move(body)};
}

class PagesTest : public testing::Test {
protected:
    int Status(const WebRequest& request) const { return pages.Serve(request).value().status; }

    TempFolder folder;
    Pages pages{Pages::FeedbackFileFor(folder / "server.db"), [] { return kNoon; }};
};

TEST_F(PagesTest, ShowWhatThisEditionIsAndNothingElseOfTheDisk) {
    for (const char* page : {"edition", "terms", "feedback"}) {
        const WebReply reply = pages.Serve(Get(std::string("/pages/") + page)).value();
        EXPECT_EQ(reply.status, 200) << page;
        EXPECT_THAT(reply.contentType, HasSubstr("text/html")) << page;
        EXPECT_THAT(reply.body, HasSubstr("play money")) << page;
    }
    EXPECT_EQ(pages.Serve(Get("/pages/style.css")).value().contentType, "text/css");
    for (const char* target : {"/pages/", "/pages/terms.html", "/pages/../deployment.json", "/pages/thanks"}) {
        EXPECT_EQ(Status(Get(target)), 404) << target;
    }
    EXPECT_EQ(Status({.method = "DELETE", .target = "/pages/terms"}), 405);
    EXPECT_FALSE(pages.Serve(Get("/config/1.json")));
}

TEST_F(PagesTest, KeepFeedbackForTheServersOperatorWithinBounds) {
    EXPECT_EQ(Status(Post("other=1&message=Too+many+rows%21%0D%0ASecond+line")), 200);
    EXPECT_EQ(ReadFile(folder / "feedback.txt"), "--- 2026-12-29 12:00:00 UTC\nToo many rows!\nSecond line\n");

    const std::pair<std::string, int> refused[] = {
        {"message=", 400},
        {"other=words", 400},
        {"message=%ZZ", 400},
        {"message=%4", 400},
        {"message=" + std::string(Pages::kMaxMessageBytes + 1, 'a'), 413},
    };
    for (const auto& [form, status] : refused) EXPECT_EQ(Status(Post(form)), status) << form;

    const std::string full(Pages::kMaxMessageBytes, 'a');
    int kept = 0;
    while (Status(Post("message=" + full)) == 200) ++kept;
    const std::size_t entry = std::string_view("--- 2026-12-29 12:00:00 UTC\n\n").size() + full.size();
    EXPECT_EQ(kept, static_cast<int>((Pages::kMaxFeedbackBytes - 50) / entry)) << "after the first, short entry";
    EXPECT_LE(std::filesystem::file_size(folder / "feedback.txt"), Pages::kMaxFeedbackBytes);

    const Pages forgetful(Pages::FeedbackFileFor(":memory:"), [] { return kNoon; });
    EXPECT_EQ(forgetful.Serve(Post("message=hello")).value().status, 503);
}

}  // namespace
}  // namespace tarvexo::server
