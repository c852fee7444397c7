#include "server/pages.h"

#include <gmock/gmock.h>

#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/text.h"

namespace tarvexo::server {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::int64_t kNoon = 1798545600;  // 2026-12-29 12:00:00 UTC

WebRequest Get(std::string target) {
    return {.method = "GET", .target = std::move(target)};
}

WebRequest Post(std::string body) {
    return {.method = "POST", .target = "/pages/feedback", .body = std::move(body)};
}

class PagesTest : public testing::Test {
protected:
    int Status(const WebRequest& request) { return pages.Serve(request).value().status; }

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

TEST_F(PagesTest, RefuseFeedbackThatCannotBeKept) {
    const std::pair<std::string, int> refused[] = {
        {"message=", 400},    {"message=%1B%0D%07", 400},  // nothing but controls
        {"other=words", 400}, {"message=%ZZ", 400},
        {"message=%4", 400},  {"message=" + std::string(Pages::kMaxMessageBytes + 1, 'a'), 413},
    };
    for (const auto& [form, status] : refused) EXPECT_EQ(Status(Post(form)), status) << form;
    EXPECT_FALSE(std::filesystem::exists(folder / "feedback.txt"));

    Pages forgetful(Pages::FeedbackFileFor(":memory:"), [] { return kNoon; });
    EXPECT_EQ(forgetful.Serve(Post("message=hello")).value().status, 503);
}

// Each line of the file is one entry; a message can neither start another one nor carry a terminal's controls.
TEST_F(PagesTest, KeepEachEntryWholeOnALineOfItsOwnForTheOwnerAlone) {
    const std::string file = folder / "feedback.txt";
    WriteFileAtomic(file, "--- 2026-12-28 09:00:00 UTC\nkept by an older server\n");
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    Pages reopened{file, [] { return kNoon; }};
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600)) << "as soon as it opens";

    const std::string forged = "Too+many+rows%21%0D%0A%7B%22time%22%3A%222020%22%7D%0A--- 2020-01-01 00:00:00 UTC%0A";
    const std::string controls = "%1B%5B2J%1B%5D0%3Bx%07red%C2%9B31m%7F%E2%82%AC%09tab";
    ASSERT_EQ(reopened.Serve(Post("other=1&message=" + forged + controls)).value().status, 200);

    const std::vector<std::string> lines = Split(ReadFile(file), '\n');
    ASSERT_EQ(lines.size(), 4u) << "the two old lines, the entry and the end";
    EXPECT_EQ(lines[3], "");
    const Json entry = Json::Parse(lines[2]);
    EXPECT_EQ(entry["time"].AsString(), "2026-12-29 12:00:00 UTC");
    EXPECT_EQ(entry["message"].AsString(),
              "Too many rows!\n{\"time\":\"2020\"}\n--- 2020-01-01 00:00:00 UTC\n[2J]0;xred31m\u20ac\ttab");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST_F(PagesTest, TakeAFewEntriesFromEachAddressEachDay) {
    std::int64_t now = kNoon;
    Pages counting{Pages::FeedbackFileFor(folder / "server.db"), [&] { return now; }};
    const auto post = [&](const std::string& peer) {
        WebRequest request = Post("message=hello");
        request.peer = peer;
        return counting.Serve(request).value().status;
    };
    for (int i = 0; i < Pages::kEntriesPerAddressAndDay; ++i) ASSERT_EQ(post("192.0.2.1"), 200) << i;
    EXPECT_EQ(post("192.0.2.1"), 429);
    EXPECT_EQ(post("192.0.2.2"), 200) << "another address";
    now += 12 * 60 * 60;
    EXPECT_EQ(post("192.0.2.1"), 200) << "the next day";
}

// The game opens the page with its server's key, which the form posts back; no other program on the machine can have
// it, so they cannot use up the count of the address that they share with the player.
TEST_F(PagesTest, FeedbackThatCarriesTheKeyOfThePageIsNotCounted) {
    const std::string key = "0123456789abcdef";
    Pages own(
        Pages::FeedbackFileFor(folder / "server.db"), [] { return kNoon; }, key);
    const std::string hidden = R"(<input type="hidden" name="key" value=")" + key + R"(">)";
    EXPECT_THAT(own.Serve(Get("/pages/feedback?key=" + key)).value().body, HasSubstr(hidden));
    for (const char* target : {"/pages/feedback", "/pages/feedback?key=0123", "/pages/feedback?key=%3Cb%3E"}) {
        const WebReply page = own.Serve(Get(target)).value();
        EXPECT_EQ(page.status, 200) << target;
        EXPECT_THAT(page.body, Not(HasSubstr(key.substr(0, 4)))) << target;
        EXPECT_THAT(page.body, Not(HasSubstr("<!--"))) << target;
    }
    EXPECT_THAT(pages.Serve(Get("/pages/feedback?key=" + key)).value().body, Not(HasSubstr(key))) << "no key here";

    const auto post = [&](Pages& to, const std::string& form) {
        WebRequest request = Post(form);
        request.peer = "loopback";
        return to.Serve(request).value().status;
    };
    for (int i = 0; i < Pages::kEntriesPerAddressAndDay; ++i) ASSERT_EQ(post(own, "message=other"), 200) << i;
    EXPECT_EQ(post(own, "message=other"), 429);
    EXPECT_EQ(post(own, "message=other&key=" + std::string(key.size(), '0')), 429) << "a wrong key";
    for (int i = 0; i < 2 * Pages::kEntriesPerAddressAndDay; ++i) {
        ASSERT_EQ(post(own, "key=" + key + "&message=mine"), 200) << i;
    }
    EXPECT_EQ(post(own, "message=other"), 429);
    for (int i = 0; i < Pages::kEntriesPerAddressAndDay; ++i) ASSERT_EQ(post(pages, "message=x&key="), 200) << i;
    EXPECT_EQ(post(pages, "message=x&key="), 429) << "an empty key on a server that has none";
}

// Many addresses together fill the file: the oldest entries make room, and nobody is told it is full.
TEST_F(PagesTest, RotateTheOldestEntriesOutInsteadOfFillingUp) {
    const std::string file = folder / "feedback.txt";
    const std::string text(Pages::kMaxMessageBytes - 10, 'a');
    const int entries = static_cast<int>(3 * Pages::kMaxFeedbackBytes / Pages::kMaxMessageBytes);
    for (int i = 0; i < entries; ++i) {
        WebRequest request = Post("message=" + std::to_string(i) + "+" + text);
        request.peer = "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256);
        ASSERT_EQ(pages.Serve(request).value().status, 200) << i;
        ASSERT_LE(std::filesystem::file_size(file), Pages::kMaxFeedbackBytes) << i;
    }
    std::vector<std::string> lines = Split(ReadFile(file), '\n');
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    EXPECT_GE(std::filesystem::file_size(file) + lines.front().size() + 1, Pages::kMaxFeedbackBytes / 2)
        << "at least half of it is kept";
    int expected = entries - static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(Json::Parse(line)["message"].AsString(), std::to_string(expected++) + " " + text)
            << "in order, whole";
    }
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

}  // namespace
}  // namespace tarvexo::server
