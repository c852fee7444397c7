/*
 * Tests the game's tables against fixed limits and against each other, and gathers a line of text
 * for each rule that is broken. FindTableFaults builds a Rules object, whose Check runs one method
 * per area of the game. Those methods open a TableCheck on a table and chain rules onto it, and
 * all of these checks append to the one list of faults that Check returns. A broken rule does not
 * end the run, so later rules have to cope with tables that already failed earlier ones. A few
 * rules also carry state from row to row or from one rule to the next, which makes their order in
 * the chain matter.
 */
#include "tables/table_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/app/constants/task_keys.h"
#include "runtime/io/date_time.h"
#include "runtime/io/text.h"
#include "tables/table_check.h"

namespace tarvexo {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 10;
constexpr int kSkins = 3;
// Also the limit for the shift in FirstBoard and the number of widths for which Looks demands a
// picture.
constexpr int kWidestBlock = 4;
constexpr int kWheelCells = 8;
constexpr int kAmazonCard = 1;
// Both ends count, so the shop cards are ids 2 to 7.
constexpr int kFirstShopCard = 2;
constexpr int kLastShopCard = 7;
// Bounds the waits of AzCard directly and, times 24, its video reduction, which may thus be at
// most 168.
constexpr int kLongestWaitDays = 7;
// The goal that the fragment cap in Activities is measured against.
constexpr double kWholePhone = 100;
// Leaving levels 1 and 2 is what presents the props that levels 2 and 3 unlock.
constexpr int kGradesThatUnlockProps = 2;

// No rule below reads these tables. Check only opens them, so they get just what the constructor
// of TableCheck demands.
constexpr const char* kFreeTables[] = {"Language",  "BlockRes",      "TreasureBlock", "Slot",
                                       "GiftCard",  "DiamondRedeem", "PPCost",        "Task",
                                       "MoneySpin", "PiggyBank",     "Spin",          "ShareConfig"};
// Common must hold at least these keys. Further keys are allowed, but their values still have to
// lie within the range that Constants sets for the whole table.
constexpr const char* kCommonKeys[] = {"MaxNumberOfLives",
                                       "awsGiftRate",
                                       "comboPaypalRate",
                                       "combodiamondLimit",
                                       "randomGiftAwsRate",
                                       "taskRewardCoolTime",
                                       "FixedValue",
                                       "randomGiftDiamondCoolTime",
                                       "diamondBlock",
                                       "specialBlock",
                                       "paypalBlockMax",
                                       "awsBlockMax",
                                       "flopBlockMax",
                                       "slotBlockMax",
                                       "diamondBlockMax",
                                       "diamondBlockLimit",
                                       "diamondDayMax",
                                       "giftBlockMax",
                                       "giftAriseMax",
                                       "paypalBlockCoolTime",
                                       "awsBlockCoolTime",
                                       "flopBlockCoolTime",
                                       "slotBlockCoolTime",
                                       "diamondBlockCoolTime",
                                       "giftBlockCoolTime",
                                       "giftRewards",
                                       "loginDays",
                                       "comboRewardRows",
                                       "comboRewardCoolTime",
                                       "giftTime",
                                       "paypalSpreedLimit",
                                       "paypalSpreedNeedRewardTimes",
                                       "paypalSpreedRate",
                                       "diamondSpreedLimit",
                                       "diamondSpreedNeedRewardTimes",
                                       "diamondSpreedRate",
                                       "InterstitialCoolTime",
                                       "InterstitialLimit",
                                       "diamondRedeemCondition",
                                       "orderProcessingTime",
                                       "orderPendingTime",
                                       "PiggyBankNum",
                                       "piggyBankClick",
                                       "piggyBankClickTime",
                                       "comboDiamond",
                                       "continueOneProbability",
                                       "continueTwoProbability",
                                       "continueThreeProbability",
                                       "crownNeedCups",
                                       "crownRewardDiamonds",
                                       "CakeSkin",
                                       "DogSkin"};
// Progress is only ever counted under these, so a task with another key could never be finished.
constexpr const char* kTaskKeys[] = {TaskKey::Invite_N_Friends,
                                     TaskKey::Collecting_function_N_blocks,
                                     TaskKey::Collecting_Gift_N_blocks,
                                     TaskKey::All_Time_N_COMBO,
                                     TaskKey::Earn_N_points,
                                     TaskKey::Pass_N_Level,
                                     TaskKey::Play_N_games,
                                     TaskKey::Top_Score_Reaches_N,
                                     TaskKey::Pass_N_Stage,
                                     TaskKey::Get_N_Gift_Box_Reward,
                                     TaskKey::Use_N_Item,
                                     TaskKey::Binding_phone,
                                     TaskKey::Watch_N_videos,
                                     TaskKey::Have_N_share,
                                     TaskKey::Landing_account};

// Meant for use inside an Each rule, where a cell that is missing or not a number breaks the rule
// instead of ending the check.
double Sum(const Json& row, std::initializer_list<const char*> columns) {
    double sum = 0;
    for (const char* column : columns) sum += row[column].AsDouble();
    return sum;
}

bool IsOne(double sum) {
    return std::abs(sum - 1) < 1e-4;
}

// Keeps a reference to the tables and lends its own fault list to each TableCheck, so it has to
// outlive the checks it opens.
class Rules {
public:
    explicit Rules(const Json& tables) : tables_(tables) {}

    // The list is not cleared at the start, so a second call on the same object would report each
    // fault twice. The order of the calls sets only the order of the faults.
    std::vector<std::string> Check() {
        for (const char* name : kFreeTables) Table(name);
        Constants();
        Board();
        Looks();
        Progress();
        InPlayRewards();
        Cards();
        Activities();
        return faults_;
    }

private:
    // The result writes straight into faults_. Discarding it, as the loop over kFreeTables does,
    // loses nothing that was noted.
    TableCheck Table(const char* name) { return {tables_, name, faults_}; }

    // A table that is not an array gives false instead of an error. Rules that need a match then
    // fail, and rules that forbid one pass, so the fault has to come from the check of that other
    // table.
    bool Any(const char* table, const TableCheck::RowRule& rule) const {
        return tables_[table].IsArray() && std::ranges::any_of(tables_[table].AsArray(), rule);
    }

    void Constants() {
        // These are minimums, and Counted also wants the ids to run from 1 without gaps. NewModel
        // with 14 rows therefore surely has the ids 2, 4 and 12 that the next rule looks at.
        const std::pair<const char*, size_t> counts[] = {
            {"AppCommon", 3}, {"GpCardConst", 3}, {"ZQGpCardConst", 4},     {"GiftCardConst", 7},
            {"NewModel", 14}, {"PpCardConst", 1}, {"ChristmasSpinConst", 4}};
        for (const auto& [name, count] : counts) Table(name).Counted(count);
        Table("NewModel").Each("staticValue", "be above 0", [](const Json& row) {
            // Other ids pass before their value is parsed, so they may hold text that is no
            // number.
            const int id = row["id"].AsInt();
            return (id != 2 && id != 4 && id != 12) || ParseDouble(row["staticValue"].Text()) > 0.0;
        });

        // Kept in a variable because the rules below compare values from different rows, which a
        // rule on a single row cannot do.
        TableCheck common = Table("Common");
        common.Distinct("key").Between("value", 0, 1e9);
        for (const char* key : kCommonKeys) common.Has("key", key);
        // Looking up an absent key here yields 0, and a value that is not a number is stored as 0
        // too. A missing FixedValue is thus reported twice, once by Has and once as not above 0.
        // Of duplicate keys the last row counts.
        std::map<std::string, double> values;
        for (const Json& row : common.Rows())
            values[row["key"].Text()] = row["value"].IsNumber() ? row["value"].AsDouble() : 0;
        // The range above lets 0 through, so these three need a stricter rule of their own.
        for (const char* key : {"FixedValue", "randomGiftDiamondCoolTime", "diamondRedeemCondition"})
            common.That(values[key] > 0, key, "be above 0");
        // Processing 1 with pending 3 passes; 3 with 3 does not. The three probabilities may be
        // 0.5, 0.3 and 0.2, and a wrong sum is reported under the first of them.
        common
            .That(values["orderProcessingTime"] < values["orderPendingTime"], "orderProcessingTime",
                  "be below orderPendingTime")
            .That(values["orderPendingTime"] <= 7, "orderPendingTime", "be at most 7, as it counts days")
            .That(values["PiggyBankNum"] < 1, "PiggyBankNum", "be below 1")
            .That(IsOne(values["continueOneProbability"] + values["continueTwoProbability"] +
                        values["continueThreeProbability"]),
                  "continueOneProbability", "sum to 1 with the other two");
    }

    void Board() {
        // The two ranges overlap, so a minimum of 5 with a maximum of 3 would satisfy both; the
        // Each rule after them rules that out. The last reference goes by the level's own id: each
        // level needs a row of the same id in TreasureBlockNew.
        Table("Level")
            .Counted(1)
            .Positive("passCondition")
            .Between("paddedNumber", 1, kRows - 1)
            .Between("createMinValue", 1, kColumns - 1)
            .Between("createMaxValue", 2, kColumns)
            .Each("createMinValue", "be below createMaxValue",
                  [](const Json& row) { return row["createMinValue"].AsInt() < row["createMaxValue"].AsInt(); })
            .RefersTo("commonBlock", "CommonBlockCreate")
            .RefersTo("specialBlock", "SpecialBlockCreate")
            .RefersTo("id", "TreasureBlockNew");

        // A reduce of 0 lets a width's weight drain for good, and the generator then never ends its row.
        TableCheck widths = Table("CommonBlockCreate");
        for (const char* column : {"oneBlockReduce", "twoBlockReduce", "threeBlockReduce", "fourBlockReduce"})
            widths.Between(column, 0.001, 0.25);
        // The first width must have a real share, while the others may be 0 as long as all four
        // add up to 1, such as 0.7, 0.3, 0 and 0.
        widths.Positive("oneBlockProbability")
            .Each("oneBlockProbability", "sum to 1 with the other widths", [](const Json& row) {
                return IsOne(Sum(row, {"oneBlockProbability", "twoBlockProbability", "threeBlockProbability",
                                       "fourBlockProbability"}));
            });
        Table("SpecialBlockCreate").Between("functionBlockProbability", 0, 1);
        FirstBoard();
    }

    // Lays the starting blocks out as bit masks, one mask per board row with bit n for column n,
    // and tests overlap, gaps and support on them.
    void FirstBoard() {
        std::map<int, unsigned> filled;
        // Gives the columns a block covers: position 2 with size 3 is 7 shifted by 2, or 28, which
        // is columns 2, 3 and 4. A block that is too wide or sticks out gives 0; position 6 with
        // size 3 does, as only 2 columns are left there.
        const auto cells = [](const Json& row) {
            const int x = row["positionX"].AsInt();
            const int size = row["size"].AsInt();
            // The range tests come first because a shift by a negative or too large amount is
            // undefined.
            return x >= 0 && x < kColumns && size >= 1 && size <= std::min(kWidestBlock, kColumns - x)
                       ? ((1u << size) - 1) << x
                       : 0u;
        };
        // The positionX rule fills the masks and the positionY rule reads them, so they must stay
        // in this order. By then every block is entered, and the rows of the table may come in any
        // order. Row 9, the top one, has to stay empty.
        Table("FiexdBlock")
            .Has("isCanMove", true)
            .Between("positionY", 0, kRows - 2)
            .Each("positionX", "lie on free cells of the board and leave a gap in its row",
                  [&](const Json& row) {
                      // A board row met for the first time starts as an empty mask.
                      unsigned& line = filled[row["positionY"].AsInt()];
                      // Has to be worked out before the block is added to the mask, or each block
                      // would overlap itself.
                      const bool fits = cells(row) != 0 && (line & cells(row)) == 0;
                      line |= cells(row);
                      // Blocks over columns 0 to 3 and 4 to 7 give 15 and 240, together 255, a
                      // full row. The block that closes the last gap is the one reported.
                      return fits && line != (1u << kColumns) - 1;
                  })
            .Each("positionY", "rest on the floor or on a block", [&](const Json& row) {
                const int y = row["positionY"].AsInt();
                // One shared column is enough support, so a block may overhang. The floor is
                // tested first, so that no row below it is looked up.
                return y == 0 || (filled[y - 1] & cells(row)) != 0;
            });
    }

    void Looks() {
        Table("Skin").Counted(kSkins, kSkins);
        TableCheck looks = Table("BlockResNew");
        looks.Distinct("id");
        // Reports one missing picture at a time, naming its color, width and skin. The answer
        // comes from the whole table, so it is a That and not a rule on each row.
        const auto require = [&](int skin, const std::string& color, int size) {
            looks.That(Any("BlockResNew",
                           [&](const Json& row) {
                               return row["skinID"] == skin && row["color"] == color && row["size"] == size;
                           }),
                       "color",
                       "include " + color + " of width " + std::to_string(size) + " for skin " + std::to_string(skin));
        };
        // Each skin needs 5 colors in 4 widths and 6 special blocks in width 1 only, so 26
        // pictures, or 78 for the three skins.
        for (int skin = 1; skin <= kSkins; ++skin) {
            for (const char* color : {"firstCommon", "secondCommon", "thirdCommon", "fourthCommon", "function"}) {
                for (int size = 1; size <= kWidestBlock; ++size) require(skin, color, size);
            }
            for (const char* color : {"giftBlock", "PaypalBlock", "DiaBlock", "AwsBlock", "FlopBlock", "SlotBlock"})
                require(skin, color, 1);
        }
    }

    void Progress() {
        // One grade for each step between levels: 5 levels need at least 4 rows. Raising the size
        // to 2 first keeps the unsigned subtraction from wrapping round to a huge count when Level
        // is empty, and asks for at least one row.
        Table("Grade")
            .Counted(std::max<size_t>(tables_["Level"].Size(), 2) - 1)
            .Positive("experienceValue")
            .Rising("experienceValue")
            .Positive("rewardValue")
            .Between("rewardType", 1, 2)
            .Between("skinType", 2, kSkins)
            // A skin may be owned already and then grants nothing, and without a grant nothing is presented.
            .Each("rewardType", "be 1 in the first two rows",
                  [](const Json& row) { return row["id"].AsInt() > kGradesThatUnlockProps || row["rewardType"] == 1; })
            .Each("rewardValue", "be a multiple of the first row's", [&](const Json& row) {
                // Reading the first row is fine here, as the rule runs only when there is a row.
                // The test for above 0 guards the division. With 50 in the first row 150 passes
                // and 120 fails; rows of another type are exempt.
                const int unit = tables_["Grade"][0]["rewardValue"].AsInt();
                return row["rewardType"] != 1 || (unit > 0 && row["rewardValue"].AsInt() % unit == 0);
            });
        // Costs are written as negative numbers, so 0 or a positive entry is a fault here and in
        // PropConsume.
        Table("Prop").Has("id", 20001).Has("id", 20002).Has("id", 20003).Between("expend", -1e6, -1);
        Table("PropConsume").Counted(1).Between("spin", -1e6, -1);
        // The steps come in fours: 8 rows pass, 10 do not. An empty table would pass the remainder
        // test, and Counted is what catches it.
        TableCheck steps = Table("LongTermReward");
        steps.Counted(4)
            .Positive("topScore")
            .Rising("topScore")
            .That(steps.Rows().size() % 4 == 0, "id", "run to a multiple of 4");
    }

    void InPlayRewards() {
        Table("WindowPriority").Counted(9, 9).Positive("priority").Distinct("priority");
        Table("TreasureBlockNew").Positive("diamindNum");
        TableCheck diamonds = Table("DiamondOutput");
        diamonds.Brackets("diamondInterval");
        // With a lowest of 1, neither end of these ranges can be 0. Ranges without that argument
        // may start at 0.
        for (const char* column : {"diamondBlockReward", "giftBlockDiamond", "comboReward", "randomGiftReward",
                                   "spreeDiamond", "slotType1", "slotType5"})
            diamonds.Range(column, 1);
        Table("Flop").Counted(5).Each("typeWeight", "be five weights, not all 0", [](const Json& row) {
            const Json::Array& weights = row["typeWeight"].AsArray();
            // Weights of 0, 0, 3, 0, 0 pass, as a single positive one is enough. Five zeros would
            // leave nothing to draw.
            return weights.size() == 5 &&
                   std::ranges::any_of(weights, [](const Json& weight) { return weight.AsInt() > 0; });
        });
        Table("FlopData").Brackets("phone").Range("rewardRange");
        Table("NewSlot").Counted(1).Each("slotType", "hold three symbols",
                                         [](const Json& row) { return row["slotType"].Size() >= 3; });
        Table("GpCard").Brackets("level").Range("rewardRange").Range("flopReward1").Range("flopReward2");
        Table("AzCardCount").Brackets("level").Range("rewardRange").Range("flopReward6", 1).Range("flopReward7", 1);
    }

    void Cards() {
        // Shared with the reward rule below, which exempts cards outside these ids.
        const auto isShopCard = [](const Json& card) {
            return card["id"].AsInt() >= kFirstShopCard && card["id"].AsInt() <= kLastShopCard;
        };
        // An order is told from the day's free cash-out by its amount alone.
        Table("AzCard")
            .Counted(12, 98)
            .Positive("reward")
            .Between("orderProcessingTime", 0, kLongestWaitDays)
            .Between("orderPendingTime", 0, kLongestWaitDays)
            .Between("orderPendingVideoReduceTime", 0, 24 * kLongestWaitDays)
            .Between("InvalidTime", 1, 365)
            .Each("isServer", "be true, or the order can never finish",
                  [](const Json& row) { return row["isServer"].AsBool(); })
            .Each("reward", "differ from every DailyMoney amount on a shop card", [&](const Json& card) {
                // If a day pays 5, card 3 may not have a reward of 5, but card 1 may.
                return !isShopCard(card) ||
                       !Any("DailyMoney", [&](const Json& day) { return day["redeemMoney"] == card["reward"]; });
            });
        Table("DailyMoney")
            .Counted(5, 5)
            .Positive("redeemMoney")
            .Distinct("redeemMoney")
            .Each("redeemMoney", "be the reward of an AzCard row on a gift-card day", [&](const Json& day) {
                // Days of another type need no card. Together with the rule on AzCard this means
                // that the matching card must lie outside the shop ids, since a shop card with
                // that amount is a fault.
                return day["giftCardType"] != kAmazonCard ||
                       Any("AzCard", [&](const Json& card) { return card["reward"] == day["redeemMoney"]; });
            });
        Table("PpCard")
            .Counted(1, 98)
            .Positive("reward")
            .Positive("score")
            .Positive("propUseCount")
            .Each("redeemCountries", "include ALL and be as long as redeemVers and dailyRedeemLimit",
                  [](const Json& row) {
                      // The three lists belong together by position, so equal lengths make an
                      // index into one valid in the others. ALL must be among the countries, at
                      // any position.
                      const Json::Array& countries = row["redeemCountries"].AsArray();
                      return std::ranges::count(countries, Json("ALL")) > 0 &&
                             row["redeemVers"].Size() == countries.size() &&
                             row["dailyRedeemLimit"].Size() == countries.size();
                  });
        Table("PpCardCondition")
            .Counted(1)
            .Positive("paypalAccount")
            .Each("paypalBalance", "equal paypalAccount",
                  [](const Json& row) { return row["paypalBalance"] == row["paypalAccount"]; });
        // An order can stay in the last bracket for good, so that one must not run empty.
        Table("OrderLine")
            .Counted(1)
            .Rising("time")
            .Range("rankCount")
            .Each("cutCountPerHour", "be 0 in the last row", [&](const Json& row) {
                // Finds the last row by comparing its id with the number of rows, which works
                // because Counted wants ids from 1 upward. With 4 rows, ids 1 to 3 are exempt and
                // id 4 must have 0.
                return row["id"].AsInt() < static_cast<int>(tables_["OrderLine"].Size()) || row["cutCountPerHour"] == 0;
            });
        Table("Redeem").Counted(1).Positive("amount");
    }

    void Activities() {
        Table("CheckIn").Counted(30).Positive("reward");
        Table("CheckInDaily").Counted(7, 7).Positive("reward");
        Table("ChristmasSign").Counted(7, 7);
        Table("ChristmasTask").Counted(5, 5).Positive("passLevel");
        Table("ChristmasSpin").Counted(kWheelCells, kWheelCells).Range("reward").Has("type", 1).Has("type", 2);
        Table("ChristmasSpinData").Brackets("phone").Range("rewardRange");
        // A reward that reaches the cap is refused, so a cap at the goal itself would put the phone out of reach.
        Table("ChristmasSpinConst").Each("staticValue", "cap fragments a reward above the goal", [&](const Json& row) {
            // The table mixes constants of different shapes, and only this row is read as a pair
            // of numbers.
            if (row["key"] != "christmasPuzzleRange") return true;
            // What is left between the cap and the goal: a cap of 120 leaves 20. A top reward of
            // 19 then passes, but 20 fails, since 100 and 20 would reach the cap.
            const double room = row["staticValue"][1].AsDouble() - kWholePhone;
            return !Any("FlopData", [room](const Json& step) { return step["rewardRange"][1].AsDouble() >= room; });
        });
        Table("DailyChallenge")
            .Counted(1, 5)
            .Each("desc", "hold {0}",
                  [](const Json& row) { return row["desc"].AsString().find("{0}") != std::string::npos; })
            .Between("coefficient", 0, static_cast<double>(tables_["DailyChallengeCoefficient"].Size()));
        Table("DailyChallengeCoefficient").Counted(1).Positive("reward");
        // Every prize on the wheel can come up, whatever the gift switch says.
        Table("ZQSpin")
            .Counted(kWheelCells, kWheelCells)
            .Positive("weightGiftOpen")
            .Positive("weightGiftClose")
            .Positive("rewardDiamond")
            .Each("type", "be 2 or 4", [](const Json& row) { return row["type"] == 2 || row["type"] == 4; });

        // The last value seen for each pair of task key and type. It lives outside the rule
        // because it has to last from row to row.
        std::map<std::string, int> lastTargets;
        Table("ZQLanguage").Distinct("key");
        Table("ZQTask")
            .Distinct("id")
            .Between("type", 1, 2)
            .Positive("reward")
            .RefersTo("taskKey", "ZQLanguage", "key")
            .Each("taskKey", "be a key under which progress is counted",
                  [](const Json& row) {
                      // Compares the text itself, not the pointers, so spelling and case must
                      // match exactly.
                      return std::ranges::find(kTaskKeys, row["taskKey"].AsString()) != std::end(kTaskKeys);
                  })
            .Each("value", "be above 0 and above the earlier rows of its key and type", [&](const Json& row) {
                const int target = row["value"].AsInt();
                // Stores the new target and compares it with the one before, which starts at 0, so
                // the first must be above 0. Targets 5, 10, 10 fail at the third. The result
                // depends on the order of the rows, while types 1 and 2 of one key rise
                // separately.
                return target > std::exchange(lastTargets[row["taskKey"].Text() + row["type"].Text()], target);
            });
        Table("Openseverrewads")
            .Counted(3, 3)
            .Positive("rewardsDiamonds")
            .Each("date", "be written yyyy/MM/dd", [](const Json& row) {
                const auto date = DateTime::Parse(row["date"].AsString());
                // Parsing alone might accept looser spellings, so the date is written back and
                // compared. A month given as 1 instead of 01 comes back different and fails.
                return date && date->ToString("yyyy/MM/dd") == row["date"].AsString();
            });
        Table("OfflineIncome").Counted(1).Rising("hour").Positive("number");
        Table("PiggyBankNew")
            .Counted(1)
            .Each("consumptionDiamondBase", "have a negative second number",
                  [](const Json& row) { return row["consumptionDiamondBase"][1].AsInt() < 0; });
    }

    // Not owned; the caller's tables must stay alive and unchanged while the rules run.
    const Json& tables_;
    std::vector<std::string> faults_;
};

}  // namespace

// An empty result means that no rule was broken. Each call uses a new Rules object, so no faults
// carry over from an earlier call.
std::vector<std::string> FindTableFaults(const Json& tables) {
    return Rules(tables).Check();
}

}  // namespace tarvexo
