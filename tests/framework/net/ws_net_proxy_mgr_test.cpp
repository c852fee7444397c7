/*
 * Tests how a server address is chosen from several candidates and how the scores behind that
 * choice are kept. An attempt either races the addresses at once or starts them one after the
 * other, and its result is stored as JSON in the settings. The stored record is read back
 * directly, so the tests see what a later run would load. Refusing ports stand for dead servers.
 */
#include "framework/net/socket/ws_net_proxy_mgr.h"

#include "runtime/engine/settings.h"
#include "runtime/io/json_record.h"
#include "runtime/io/network.h"
#include "support/network_fixture.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AddressScoringTest : public NetworkFixture {
protected:
    // Forgets the earlier outcomes, so each check concerns the latest attempt alone. A null socket
    // means that no address could be reached and is noted as "none".
    void Attempt(const std::vector<std::string>& urls) {
        outcomes.clear();
        WSNetProxyMgr::Instance().Connection(urls, {&owner, [this](const WebSocketProxyPtr& socket) {
                                                        winner = socket;
                                                        outcomes.push_back(socket ? socket->url : "none");
                                                    }});
        Step(2);
    }

    static Json Stored() { return Json::Parse(Settings::GetString(AddressScores::PrefsKey)); }
    static std::vector<int> ScoresOf(const std::string& url) {
        return FromJson<std::vector<int>>(Stored()[url]["sort"]);
    }

    // Declared before dead, which is initialised from it; members are initialised in the order of
    // their declaration.
    const RefusingPort refusing;
    const std::string dead = refusing.Url("ws");
    const std::string a = server.Url("ws", "/a");
    const std::string b = server.Url("ws", "/b");
    const std::string c = server.Url("ws", "/c");
    Tracked owner;
    WebSocketProxyPtr winner;
    std::vector<std::string> outcomes;
};

TEST_F(AddressScoringTest, TheFirstAttemptRacesAllAddressesAndScoresTheFirstTwo) {
    Attempt({a, b, c});

    EXPECT_THAT(outcomes, ElementsAre(a));
    EXPECT_EQ(Stored()[a].Dump(), R"({"url":")" + a + R"(","idx":0,"sort":[2]})");
    EXPECT_THAT(ScoresOf(b), ElementsAre(1));
    EXPECT_THAT(ScoresOf(c), ElementsAre(0));

    // The winner must stay usable while the losing sockets are closed, until one connection is
    // left on the server.
    winner->SendText("still open");
    Step();
    EXPECT_EQ(server.Texts().size(), 1u);
    StepUntil([&] { return server.OpenConnections() == 1; });
}

TEST_F(AddressScoringTest, OnlyADropCostsPointsAndBringsBackTheRaceAfterFiveMinutes) {
    Attempt({dead, a});
    winner->NormalClose();
    Step();
    EXPECT_THAT(ScoresOf(a), ElementsAre(3));

    Attempt({dead, a});
    server.DropAll();
    Step();
    Attempt({dead, a});
    Wait(2);
    EXPECT_THAT(outcomes, ElementsAre(a));
    // The normal close left the 3 untouched, while the drop made the second entry negative.
    EXPECT_THAT(ScoresOf(a), ElementsAre(3, -3, 2));
    // A race adds an entry for the dead address as well. A single 0 shows that the second and
    // third attempts were no races; after the interval a second 0 appears.
    EXPECT_THAT(ScoresOf(dead), ElementsAre(0));

    Wait(WSNetProxyMgr::intervalSimultanouslyTime);
    server.DropAll();
    Step();
    Attempt({dead, a});
    EXPECT_THAT(ScoresOf(dead), ElementsAre(0, 0));
}

TEST_F(AddressScoringTest, ARotationStartsAnAddressEveryTwoSecondsAndGivesUpOnlyAfterAll) {
    const RefusingPort alsoRefusing;
    const std::string alsoDead = alsoRefusing.Url("ws");
    // Being offline makes the first race fail too, which is where the leading 0 in the scores of a
    // comes from.
    Network::SetOnline(false);
    Attempt({dead, alsoDead, a});
    EXPECT_THAT(outcomes, ElementsAre("none"));

    Attempt({dead, alsoDead, a});
    // Giving up falls between 7.8 and 8.2 seconds, well after the third address was started.
    Wait(7.8);
    EXPECT_THAT(outcomes, IsEmpty());
    Wait(0.4);
    EXPECT_THAT(outcomes, ElementsAre("none"));

    Network::SetOnline(true);
    Attempt({dead, alsoDead, a});
    // With starts at 0, 2 and 4 seconds, the working third address has not been tried after 3.8.
    Wait(3.8);
    EXPECT_THAT(outcomes, IsEmpty());
    Wait(10);
    EXPECT_THAT(outcomes, ElementsAre(a));
    EXPECT_THAT(ScoresOf(a), ElementsAre(0, 5));
}

TEST_F(AddressScoringTest, AStoppedAttemptReportsNothingAndLeavesNoSocketOpen) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        WSNetProxyMgr::Instance().Connection({a, b}, [] { FAIL(); });
        // Stopped before a frame has run. The six seconds that follow would reveal a late start or
        // a late answer.
        WSNetProxyMgr::Instance().Stop();
        Wait(6);
        StepUntil([&] { return server.OpenConnections() == 0; });
    }
}

TEST_F(AddressScoringTest, AJunkStoredRecordIsLoggedAndReplaced) {
    Settings::SetString(AddressScores::PrefsKey, "{junk");
    ExpectError("加载连接数据出错:");
    Attempt({a});
    EXPECT_THAT(ScoresOf(a), ElementsAre(3));
}

TEST_F(AddressScoringTest, KeepsTenScoresByNumberAndRanksWithASwappingSort) {
    AddressScores scores;
    for (int number = 1; number <= 11; ++number) EXPECT_EQ(scores.AddData("A", 0), number);
    // Eleven scores were added and ten are kept, so number 1 is gone and its update is ignored.
    // The stored idx of 1 is the number of dropped entries, which makes number 2 the first in the
    // list. The unknown address gets no record.
    scores.SetWeight(1, "A", 9);
    scores.SetWeight(2, "A", 5);
    scores.SetWeight(AddressScores::kNoNumber, "unknown", 1);
    EXPECT_EQ(Stored().Dump(), R"({"A":{"url":"A","idx":1,"sort":[5,0,0,0,0,0,0,0,0,0]}})");

    scores = AddressScores::Load();
    scores.AddData("B", 5);
    scores.AddData("C", 7);
    // The ten scores of A add up to 5, the same as the single one of B. A stable sort on the sum
    // would give C, A, B and fail here.
    EXPECT_THAT(scores.Ranked({"A", "B", "C"}), ElementsAre("C", "B", "A"));
}

}  // namespace
}  // namespace tarvexo
