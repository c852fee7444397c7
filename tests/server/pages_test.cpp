/*
 * Calls Pages::Serve directly with hand-built requests and checks the reply and the feedback file
 * left on disk. A form post is decoded, stripped of control characters, counted against its sender
 * and appended as one line of JSON, so the tests read that file back to see what was kept. The
 * fixture gives a test its own folder and a clock stopped at noon; tests of limits build another
 * Pages over a clock they can move. Order matters in those tests, since a later expectation relies
 * on counts that earlier posts used up.
 */
#include "server/pages.h"

#include <gmock/gmock.h>

#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/text.h"

namespace tarvexo::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Noon leaves room on both sides: one hour later is still the same UTC day, while twelve hours
// later is exactly midnight, the start of the next.
constexpr std::int64_t kNoon = 1798545600;  // 2026-12-29 12:00:00 UTC

WebRequest Get(std::string target) {
    return {.method = "GET", .target = std::move(target)};
}

// The body goes out as given, so callers do the form encoding themselves. The peer stays unset; a
// test that counts by address must fill it in.
WebRequest Post(std::string body) {
    return {.method = "POST", .target = "/pages/feedback", .body = std::move(body)};
}

class PagesTest : public testing::Test {
protected:
    // An empty result makes value() throw, so this suits targets that Pages answers itself, even
    // if with an error.
    int Status(const WebRequest& request) { return pages.Serve(request).value().status; }

    TempFolder folder;
    // Must stay declared after the folder, because members are built in order and the path is
    // taken from it. The feedback file is feedback.txt beside the database.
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
    // A target outside /pages/ gives an empty result, which differs from the 404 for an unknown
    // page.
    EXPECT_FALSE(pages.Serve(Get("/config/1.json")));
}

TEST_F(PagesTest, RefuseFeedbackThatCannotBeKept) {
    // The last form is one byte over the limit, as each 'a' is one byte. %ZZ has no hex digits and
    // %4 is cut short, so both fail in decoding.
    const std::pair<std::string, int> refused[] = {
        {"message=", 400},    {"message=%1B%0D%07", 400},  // nothing but controls
        {"other=words", 400}, {"message=%ZZ", 400},
        {"message=%4", 400},  {"message=" + std::string(Pages::kMaxMessageBytes + 1, 'a'), 413},
    };
    for (const auto& [form, status] : refused) EXPECT_EQ(Status(Post(form)), status) << form;
    // Refused posts don't even create the file, and neither does building the fixture's Pages.
    EXPECT_FALSE(std::filesystem::exists(folder / "feedback.txt"));

    // A database in memory has no folder to put a file beside, so a valid message gets 503 here.
    Pages forgetful(Pages::FeedbackFileFor(":memory:"), [] { return kNoon; });
    EXPECT_EQ(forgetful.Serve(Post("message=hello")).value().status, 503);
}

// Each line of the file is one entry; a message can neither start another one nor carry a terminal's controls.
TEST_F(PagesTest, KeepEachEntryWholeOnALineOfItsOwnForTheOwnerAlone) {
    const std::string file = folder / "feedback.txt";
    WriteFileAtomic(file, "--- 2026-12-28 09:00:00 UTC\nkept by an older server\n");
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    // The mode is narrowed by the constructor, before any post, so entries from an older server
    // are covered too.
    Pages reopened{file, [] { return kNoon; }};
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600)) << "as soon as it opens";

    // Decodes to a line break, a line that looks like a JSON entry and a header in the old format.
    // The CR is dropped and each LF survives inside the JSON string, escaped in the file.
    const std::string forged = "Too+many+rows%21%0D%0A%7B%22time%22%3A%222020%22%7D%0A--- 2020-01-01 00:00:00 UTC%0A";
    // ESC, BEL and DEL are dropped but the printable rest stays, so ESC[2J becomes [2J. %C2%9B is
    // the single control U+009B and goes as a whole, while the three bytes of the euro sign and
    // the tab are kept.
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
    // Noon plus twelve hours is 00:00 on 2026-12-30. The count follows the calendar day: a rolling
    // window of 24 hours would still refuse this post.
    now += 12 * 60 * 60;
    EXPECT_EQ(post("192.0.2.1"), 200) << "the next day";
}

// The game opens the page with a one-time code of its server, which any program on the machine may see but only the
// first load can use: that load sets a cookie of that opening's own, which no other program can read. Posts with the
// cookie are counted apart from the address that the player shares with those programs, and apart from the other
// openings, each held to a modest rate of its own.
TEST_F(PagesTest, TheOwnPlayersCodeOpensThePageOnceAndItsCookieCountsThatOpeningsPostsApart) {
    std::int64_t now = kNoon;
    Pages own(
        Pages::FeedbackFileFor(folder / "server.db"), [&] { return now; }, /*ownPlayer=*/true);
    EXPECT_EQ(pages.NewCode(), "") << "a server without an own player gives no codes";
    const auto open = [&](const std::string& code, const std::string& cookies = {}) {
        WebRequest request = Get("/pages/feedback?" + std::string(Pages::kCodeField) + "=" + code);
        request.cookie = cookies;
        return own.Serve(request).value();
    };
    // The cookie that an opening sets, as its post brings it.
    const auto cookieOf = [](const WebReply& opened) { return opened.setCookie.substr(0, opened.setCookie.find(';')); };

    const std::string code = own.NewCode();
    ASSERT_EQ(code.size(), 32u);
    const WebReply first = open(code);
    EXPECT_EQ(first.status, 200);
    EXPECT_THAT(first.body, HasSubstr("<textarea"));
    EXPECT_THAT(first.setCookie,
                testing::MatchesRegex(std::string(Pages::kCookieName) +
                                      "=[0-9a-f]{32}; Path=/pages/feedback; HttpOnly; SameSite=Strict"));
    const std::string cookie = cookieOf(first);
    // HttpOnly hides the cookie from scripts in the page, which printing its value in the body
    // would undo.
    EXPECT_THAT(first.body, Not(HasSubstr(cookie.substr(cookie.find('=') + 1))));
    for (const std::string& spent : {code, std::string(32, '0'), code.substr(0, 8)}) {
        EXPECT_EQ(open(spent).status, 403) << "replayed or never given: " << spent;
        EXPECT_EQ(open(spent).setCookie, "");
    }
    // The code is already spent, so the cookie alone admits this load. It stands second in the
    // header, so it must be found among others.
    const WebReply reload = open(code, "other=1; " + cookie);
    EXPECT_EQ(reload.status, 200) << "the player's own reload brings the cookie";
    EXPECT_EQ(reload.setCookie, "");
    EXPECT_EQ(own.Serve(Get("/pages/feedback")).value().setCookie, "") << "everyone's page, without a code";
    std::vector<std::string> codes;
    // Makes one code more than are kept: with a limit of 4, codes 0 to 4 are made, 0 is pushed out
    // and 1 is the oldest still good.
    for (std::size_t i = 0; i <= Pages::kCodesKept; ++i) codes.push_back(own.NewCode());
    const WebReply second = open(codes[1]);
    EXPECT_EQ(second.status, 200) << "each unspent code stays good";
    EXPECT_EQ(open(codes[0]).status, 403) << "the oldest is forgotten";
    const std::string secondCookie = cookieOf(second);
    EXPECT_NE(secondCookie, cookie) << "each opening has a cookie of its own";

    const auto post = [&](Pages& to, const std::string& cookies) {
        WebRequest request = Post("message=hello");
        request.peer = "loopback";
        request.cookie = cookies;
        return to.Serve(request).value().status;
    };
    // Uses up the address's day first, so that later posts from the same peer succeed only if
    // their cookie is counted apart.
    for (int i = 0; i < Pages::kEntriesPerAddressAndDay; ++i) ASSERT_EQ(post(own, ""), 200) << i;
    EXPECT_EQ(post(own, ""), 429) << "the other programs of the machine have used up its address";
    EXPECT_EQ(post(own, std::string(Pages::kCookieName) + "=" + std::string(32, '0')), 429) << "a cookie never set";
    for (int i = 0; i < Pages::kOwnEntriesPerHour; ++i) ASSERT_EQ(post(own, cookie), 200) << i;
    EXPECT_EQ(post(own, cookie), 429) << "a burst with the cookie is held to its rate";
    EXPECT_EQ(post(own, secondCookie), 200) << "another opening's posts are counted apart";
    // At 13:00 the hourly count of the opening starts again, but the address's daily count does
    // not.
    now += 60 * 60;
    EXPECT_EQ(post(own, cookie), 200) << "the next hour";
    EXPECT_EQ(post(own, ""), 429) << "the address's count is the day's";
    // These openings push out the first one's record, so its cookie falls back to the address,
    // whose day is already used up.
    for (std::size_t i = 0; i < Pages::kOpeningsKept; ++i) {
        WebReply opened = open(own.NewCode());
        ASSERT_EQ(opened.status, 200);
    }
    EXPECT_EQ(post(own, cookie), 429) << "the cookie of an opening long past is forgotten, and counts as the address";
    for (int i = 0; i < Pages::kEntriesPerAddressAndDay; ++i)
        ASSERT_EQ(post(pages, std::string(Pages::kCookieName) + "="), 200);
    EXPECT_EQ(post(pages, std::string(Pages::kCookieName) + "="), 429) << "an empty cookie on a server without one";
}

// Many addresses together fill the file: the oldest entries make room, and nobody is told it is full.
TEST_F(PagesTest, RotateTheOldestEntriesOutInsteadOfFillingUp) {
    const std::string file = folder / "feedback.txt";
    // The ten spare bytes hold the number and the space before the text, keeping each message
    // within the limit.
    const std::string text(Pages::kMaxMessageBytes - 10, 'a');
    // About three times what the file can hold, so that room has to be made repeatedly.
    const int entries = static_cast<int>(3 * Pages::kMaxFeedbackBytes / Pages::kMaxMessageBytes);
    for (int i = 0; i < entries; ++i) {
        WebRequest request = Post("message=" + std::to_string(i) + "+" + text);
        // A separate address for each entry keeps the daily limit out of the way: entry 300 comes
        // from 10.0.1.44.
        request.peer = "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256);
        ASSERT_EQ(pages.Serve(request).value().status, 200) << i;
        ASSERT_LE(std::filesystem::file_size(file), Pages::kMaxFeedbackBytes) << i;
    }
    std::vector<std::string> lines = Split(ReadFile(file), '\n');
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    // Whole entries are dropped, so the rest may fall short of half by part of one; the first
    // line's length plus its newline stands for that entry.
    EXPECT_GE(std::filesystem::file_size(file) + lines.front().size() + 1, Pages::kMaxFeedbackBytes / 2)
        << "at least half of it is kept";
    // The survivors must be the newest: if 300 were posted and 100 remain, the first kept is
    // number 200.
    int expected = entries - static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(Json::Parse(line)["message"].AsString(), std::to_string(expected++) + " " + text)
            << "in order, whole";
    }
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

}  // namespace
}  // namespace tarvexo::server
