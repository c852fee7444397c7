// A running game whose reward tables hold round numbers, with no chance of a big popup and no first-redeem offer.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/app_fixture.h"

namespace tarvexo {

class RewardGame : public AppFixture {
protected:
    static constexpr float kDrawnAmount = 1.25f;

    RewardGame() {
        const Json drawn = Json::Parse("[1.25, 1.25]");
        for (const char* table : {"GpCard", "AzCardCount", "FlopData"}) tables.SetColumn(table, "rewardRange", drawn);
        RequireVideos(false);
        tables.SetCommon("paypalSpreedLimit", 0);
        tables.SetCommon("diamondSpreedLimit", 0);
        tables.SetConstant("NewModel", "isPaypalNewModelOpen", 0);
        tables.SetConstant("NewModel", "isAmazonNewModelOpen", 0);
    }

    void RequireVideos(bool isRequired) {
        for (const char* table : {"GpCard", "AzCardCount"}) tables.SetColumn(table, "isVideo", isRequired ? 1 : 0);
    }

    // The data of each request to change a card balance, and the balance in the server's last answer.
    std::vector<Json> Payments() { return Sent("C2S_update_spec_coin"); }
    double ServerBalance() {
        const std::vector<Json> answers = Messages("S2C_update_spec_coin");
        return answers.empty() ? 0 : answers.back()["data"]["spec_coin"].AsDouble();
    }
    int CountToasts(const std::string& text) {
        return static_cast<int>(
            std::ranges::count_if(HostCalls("toast"), [&](const Json& args) { return args[0] == text; }));
    }
};

}  // namespace tarvexo
