/*
 * Drives config loading from stored text to finished lookups. BuildIn and Download place a bundle
 * as the built-in asset or the downloaded file, Load registers two table models and parses, and
 * the journal shows which hooks and messages followed. A good load notes the tables' hooks, then
 * the model's read, then "complete"; a failed one notes just "failed". The downloaded bundle is
 * preferred, and the one in use stays in memory across restarts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/app/app_const.h"
#include "framework/core/app/base_model.h"
#include "framework/core/app/deployment.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/config/base_vo_model.h"
#include "framework/core/config/config_mgr.h"
#include "framework/core/config/json_config_parser.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/journal.h"
#include "framework/core/util/encrypt_util.h"
#include "runtime/io/text_format.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

Journal& journal = Journal::Shared();

struct FruitVO : BaseVO {
    // Stands when a row has no price cell, as in the row at index 0 of the first test.
    int price = 7;
};
TARVEXO_RECORD(FruitVO, (BaseVO), (price))

struct FruitVOModel final : BaseVOModel<FruitVOModel, FruitVO> {
    FruitVOModel() : BaseVOModel("Fruit", "fruit sheet", KeyIndex::Yes) {}
    // Runs once the table is filled. RequireVO throws when no row has id 1, which is how the
    // RowMissing case makes a load fail.
    void InitVOStatic() override { journal.Note(Format("price={0}", RequireVO(1).price)); }
};

struct SeedVOModel final : BaseVOModel<SeedVOModel, FruitVO> {
    // Without KeyIndex::Yes no lookup by key is built, so GetVO("fig") finds nothing here even
    // when a row has that key.
    SeedVOModel() : BaseVOModel("Seed", "seed sheet") {}
    void CustomFormatData() override { journal.Note("seeds"); }
};

struct ReadingModel : BaseModel {
    void OnReadData() override { journal.Note("read"); }
};

// Encrypts first and encodes second, with the key and vector in force at the call. Pack a bundle
// before changing the key if it is to match the default one.
std::string Pack(const std::string& json) {
    return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(json));
}

std::string BundleWithPrice(int price) {
    // Seed is empty but present, because a table that a registered model asks for must exist in
    // the bundle.
    return Pack(R"({"Seed": [], "Fruit": [{"id": 1, "price": )" + ToText(price) + "}]}");
}

struct ConfigTest : EngineFixture {
    ConfigTest() {
        // Sets the key and vector before a test body packs anything. The two versions below name
        // the files: small.bytes for the built-in copy and newer.bytes for the downloaded one.
        EncryptConst::AES_Key = Deployment::Defaults().aesKey;
        EncryptConst::AES_IVector = Deployment::Defaults().aesIVector;
        AppConst::ConfigInternalVersion = "small";
        AppConst::ConfigServerVersion = "newer";
        ModuleMgr::Instance().AddModel<ReadingModel>();
        AppDispatcher::Instance().AddListener(AppMsg::System_ConfigInitComplete,
                                              {&journal, journal.Noting("complete")});
        AppDispatcher::Instance().AddListener(AppMsg::System_ConfigInitFailed, {&journal, journal.Noting("failed")});
    }

    void BuildIn(const std::string& text) { WriteAsset("Data/Config/small.bytes", text); }
    void Download(const std::string& text) { WriteFileAtomic(downloaded, text); }

    // As at a start or a restart.
    static std::string Load() {
        // Needed before registering again, since adding a table model that is already there throws
        // std::logic_error.
        ConfigMgr::Instance().Dispose();
        ConfigMgr::Instance().AddConfigVOModels<FruitVOModel, SeedVOModel>();
        ConfigMgr::Instance().ParseAllConfig();
        return journal.Take();
    }

    const std::filesystem::path downloaded = DataFolder() / "Data/Config/newer.bytes";
};

TEST_F(ConfigTest, IndexesRowsByPositionIdAndKeyWithTheLaterRowWinning) {
    // The table Unknown and the cell "extra" are ignored. The "index" of 9 is overwritten by the
    // row's position, 0.
    BuildIn(Pack(R"({"Seed": [{"id": 1, "key": "fig"}], "Unknown": 3,
                     "Fruit": [{"id": 5, "key": "fig", "index": 9}, {"id": 1, "price": 2}, {"id": 5, "key": "", "extra": 1}]})"));
    EXPECT_EQ(FruitVOModel::Instance().GetVO(1), nullptr);
    EXPECT_EQ(Load(), "price=2 seeds read complete");

    const FruitVOModel& fruit = FruitVOModel::Instance();
    // Ids 5 occur at positions 0 and 2 and the later row wins. The row at 0 stays reachable by
    // position and by its key "fig".
    EXPECT_EQ(fruit.RequireVO(5).index, 2);
    EXPECT_EQ(fruit.RequireVO("").index, 2);
    EXPECT_EQ(fruit.RequireVO("fig").index, 0);
    EXPECT_EQ(fruit.GetVOByIndex(0)->price, 7);
    // The GetVO family answers a miss with null, including positions below 0 or past the end,
    // whereas RequireVO throws.
    EXPECT_FALSE(fruit.GetVOByIndex(-1) || fruit.GetVOByIndex(3) || fruit.GetVO(4) ||
                 SeedVOModel::Instance().GetVO("fig"));
    EXPECT_THROW(fruit.RequireVO(4), std::out_of_range);
    EXPECT_THROW(ConfigMgr::Instance().AddConfigVOModels<SeedVOModel>(), std::logic_error);
}

TEST_F(ConfigTest, WithoutTablesItCompletesAtOnce) {
    // No table model is registered, so the load succeeds although neither bundle file exists.
    ConfigMgr::Instance().ParseAllConfig();
    EXPECT_EQ(journal.Take(), "read complete");
}

TEST_F(ConfigTest, PrefersTheDownloadedCopyAndReadsNoFileAfterARestart) {
    BuildIn(BundleWithPrice(1));
    Download(BundleWithPrice(2));
    EXPECT_EQ(Load(), "price=2 seeds read complete");
    // The file now says 3, but the next load still gives 2 because the bundle read first is kept
    // through Dispose.
    Download(BundleWithPrice(3));
    EXPECT_EQ(Load(), "price=2 seeds read complete");
    // The leading ../../ is dropped, so a version cannot point out of the config folder.
    EXPECT_EQ(JsonConfigParser::DownloadedPath("../../newer"), downloaded);
}

TEST_F(ConfigTest, TheBuiltInCopySurvivesAnOverriddenKeyAndTablesCanBeReplaced) {
    BuildIn(BundleWithPrice(1));
    // Changed after packing, so the built-in copy has to open with the default key. The
    // replacement table is plain JSON, named after its table, while Seed still comes from the
    // bundle.
    EncryptConst::AES_Key = "0123456789abcdef";
    const TempFolder tables;
    WriteFileAtomic(tables / "Fruit.json", R"([{"id": 1, "price": 50}])");
    JsonConfigParser::ReplaceTables(tables.Path());
    EXPECT_EQ(Load(), "price=50 seeds read complete");
}

TEST_F(ConfigTest, TheProjectTreesBundleReplacesTheOneInUse) {
    BuildIn(BundleWithPrice(1));
    Load();
    const auto workingFolder = std::filesystem::current_path();
    WriteFileAtomic(DataFolder() / "Assets/_Res/Resources/Data/Config/small.bytes", BundleWithPrice(4));
    // IOLoadConfig looks for the project tree under the working folder. That setting is
    // process-wide, so it is put back before anything else runs.
    std::filesystem::current_path(DataFolder());
    JsonConfigParser::IOLoadConfig();
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(Load(), "price=4 seeds read complete");
}

TEST_F(ConfigTest, AJunkBuiltInCopyFailsOnce) {
    BuildIn("junk!");
    // Both errors come from one load: the text cannot be decoded, and then the first registered
    // table is missing. The failure message is still sent just once.
    ExpectError("Cannot Decode Data/Config/small");
    ExpectError("Parse Failed: Data/Config/small, table Fruit: there is no such table");
    EXPECT_EQ(Load(), "failed");
}

TEST_F(ConfigTest, AFailureSaysWhichFileAndLineOrWhichRowItMet) {
    std::vector<std::string> told;
    AppDispatcher::Instance().AddListener(AppMsg::System_ConfigInitFailed, {&journal, [&](const Payload& text) {
                                                                                told.push_back(text.Get<std::string>());
                                                                            }});
    BuildIn(BundleWithPrice(1));
    const TempFolder tables;
    const std::string where = (tables / "Seed.json").string();
    const std::string cases[][2] = {
        {"[\n  {\"id\": 1},\n  {\"id\": 2, \"name\": \"a [, {\\\" b\"},\n\n  {\"id\": \"3\"}\n]",
         where + " line 5: id:"},
        {R"([{"id": 1}, {"id": 2}, {"id": "3"}])", where + " line 1: id:"},
    };
    for (const auto& [text, place] : cases) {
        WriteFileAtomic(tables / "Seed.json", text);
        JsonConfigParser::ReplaceTables(tables.Path());
        ExpectError(place);
        Load();
        // Stops here if nothing was told, because back() on an empty vector is undefined.
        ASSERT_FALSE(told.empty());
        EXPECT_THAT(told.back(), testing::StartsWith(place));
        EXPECT_THAT(told.back(), testing::HasSubstr("expected an integer"));
    }
    // A table handed over as parsed JSON has no file or lines, so the message counts rows from 1
    // instead.
    JsonConfigParser::ReplaceTable("Seed", Json::Parse(R"([{"id": 1}, {"id": "2"}])"));
    ExpectError("the replaced tables, table Seed, row 2: id:");
    Load();
    EXPECT_THAT(told.back(), testing::StartsWith("the replaced tables, table Seed, row 2: id:"));
}

struct BadDownload {
    const char* name;
    // A function rather than a text, so that packing waits until the fixture has set the key; the
    // array itself is initialized before any test runs.
    std::string (*text)();
    const char* error;
    const char* firstLoad;
};

struct BadDownloadTest : ConfigTest, ::testing::WithParamInterface<BadDownload> {};

TEST_P(BadDownloadTest, IsDeletedSoThatTheBuiltInCopyTakesOver) {
    BuildIn(BundleWithPrice(1));
    Download(GetParam().text());
    ExpectError(GetParam().error);
    // Undecodable text is passed over within the same load. A bundle that decodes but has wrong
    // tables fails this load, and the built-in copy serves the next one.
    EXPECT_EQ(Load(), GetParam().firstLoad);
    EXPECT_FALSE(std::filesystem::exists(downloaded));
    EXPECT_EQ(Load(), "price=1 seeds read complete");
}

constexpr const char* kRecovered = "price=1 seeds read complete";
// For CutShort, 8 Base64 characters hold 6 bytes, less than one 16-byte AES block.
const BadDownload kBadDownloads[] = {
    {"NotBase64", [] { return std::string("<html>"); }, "Cannot Decode", kRecovered},
    {"CutShort", [] { return BundleWithPrice(2).substr(0, 8); }, "Cannot Decode", kRecovered},
    {"NoObject", [] { return Pack("[]"); }, "Cannot Decode", kRecovered},
    {"TableMissing", [] { return Pack(R"({"Seed": []})"); }, "table Fruit: there is no such table", "failed"},
    {"RowMissing", [] { return Pack(R"({"Seed": [], "Fruit": []})"); }, "no row with id 1", "failed"},
    {"WrongCell", [] { return Pack(R"({"Seed": [], "Fruit": [{"id": 1}, {"price": "x"}]})"); },
     "newer.bytes, table Fruit, row 2: price: expected an integer", "failed"},
};
// PrintToStringParamName builds the test names from this output, so each name must be unique and
// consist of letters, digits or underscores.
void PrintTo(const BadDownload& download, std::ostream* out) {
    *out << download.name;
}

INSTANTIATE_TEST_SUITE_P(Config, BadDownloadTest, ::testing::ValuesIn(kBadDownloads),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvexo
