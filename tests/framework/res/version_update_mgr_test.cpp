/*
 * Runs the start-up update from end to end: the packaged zip is unpacked into the data folder,
 * then the server's version and file list decide what is downloaded. The fixture plays the
 * package, the server and the loading screen, whose question it answers with yes at once. Runs
 * within a test share one data folder, so a later run starts from what the earlier ones installed.
 * The remaining tests cover size texts and the zip helper by themselves.
 */
#include "framework/res/update/version_update_mgr.h"

#include <filesystem>
#include <optional>

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/deployment.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/util/prefs_util.h"
#include "framework/net/net_const.h"
#include "framework/res/path_util.h"
#include "framework/res/update/gzip_helper.h"
#include "framework/res/update/version_mgr.h"
#include "runtime/io/crypto.h"
#include "runtime/io/zip.h"
#include "support/network_fixture.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kServerRoot[] = "/assets/debug/";
constexpr char kPlatformFolder[] = "www/android/";

// Builds one line of the file list as path, digest and size in bytes: ListLine("kept", "same")
// gives "kept=", 32 hex digits and "=4".
std::string ListLine(const std::string& path, const std::string& content) {
    return path + "=" + HexEncode(Md5(content)) + "=" + std::to_string(content.size()) + "\n";
}

// The package is at version 3, with the files "kept" and "changed".
class VersionUpdateTest : public NetworkFixture {
protected:
    VersionUpdateTest() {
        AppConst::IsDevelopMode = false;
        AppConst::IsHotUpdateMode = true;
        Deployment::Current().assetServerUrl = server.Url("http");
        NetConst::AfterInit();

        WriteAsset("version.txt", "version=1.0.3");
        // The third entry is named with backslashes, yet it must land where Installed("changed")
        // looks for it with forward slashes.
        Package({{"www/android/abfiles.txt", ListLine("kept", "same") + ListLine("changed", "old")},
                 {"www/android/kept", "same"},
                 {"www\\android\\changed", "old"}});

        AppDispatcher& app = AppDispatcher::Instance();
        app.AddListener(AppMsg::UI_SetLoadingUIProgress,
                        {&owner, [this](const Payload& p) { progress.push_back(p.Get<int>()); }});
        app.AddListener(AppMsg::UI_SetLoadingUIInfo,
                        {&owner, [this](const Payload& p) { info = p.Get<std::string>(); }});
        app.AddListener(AppMsg::UI_ShowAffirmUI, {&owner, [this](const Payload& p) {
                                                      question = p.Get<AffirmRequest>().contentInfo;
                                                      // Without this answer the update would wait for a
                                                      // player and Run would not see it end.
                                                      p.Get<AffirmRequest>().affirmFunc();
                                                  }});
    }

    static void Package(const std::vector<ZipEntry>& entries) {
        WriteZip(PathUtil::StreamingAssetsPath() + "www.zip", entries);
    }
    // Offering a path again replaces its content, which the loop over broken lists relies on.
    void Offer(const std::string& path, const std::string& content) {
        server.Serve(kServerRoot + (kPlatformFolder + path), content);
    }
    void OfferVersion(const std::string& version) {
        server.Serve(kServerRoot + std::string("version.txt"), "version=" + version + "\n");
    }
    // Gives nullopt when the file does not exist, so a test can check absence as well as content.
    static std::optional<std::string> Installed(const std::string& path) {
        return TryReadFile(PathUtil::PlatformDataPath() + path);
    }
    static std::optional<std::string> InstalledVersion() { return TryReadFile(PathUtil::DataPath() + "version.txt"); }

    // Whether the path completed, once it has completed or logged `stopsWith`.
    bool Run(const std::string& stopsWith = {}) {
        if (!stopsWith.empty()) ExpectError(stopsWith);
        // Counted before the start, because the same message may already stand in the log from an
        // earlier run: two neighbouring cases below both stop with "leaves the asset folder".
        const int stopsBefore = CountLogged(stopsWith);
        bool isComplete = false;
        VersionUpdateMgr::Instance().StartUpProcess({&owner, [&] { isComplete = true; }});
        StepUntil([&] { return isComplete || (!stopsWith.empty() && CountLogged(stopsWith) > stopsBefore); });
        // The extra frames give a completion that wrongly follows the logged stop time to show up
        // in the result.
        Step(10);
        return isComplete;
    }

    Tracked owner;
    std::vector<int> progress;
    std::string info;
    std::string question;
};

TEST_F(VersionUpdateTest, UnpacksThePackageOnceAndNeedsNoServerOutsideHotUpdateMode) {
    AppConst::IsHotUpdateMode = false;
    EXPECT_TRUE(Run());
    // The second run finds the package already unpacked. Had it unpacked again, the progress below
    // would read 5, 10, 5, 10.
    EXPECT_TRUE(Run());

    EXPECT_EQ(Installed("changed"), "old");
    EXPECT_EQ(InstalledVersion(), "version=1.0.3");
    EXPECT_FALSE(fs::exists(PathUtil::DataPath() + "www.zip"));
    EXPECT_THAT(progress, ElementsAre(5, 10));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(VersionUpdateTest, DownloadsOnlyWhatANewerVersionChanged) {
    // Versions are compared by their last number: 9.9.3 ends in 3 like the packaged 1.0.3, so the
    // version file is the single request made.
    OfferVersion("9.9.3");
    EXPECT_TRUE(Run());
    EXPECT_EQ(server.Requests().size(), 1u);

    const std::string added(1500, 'n');
    const std::string list = ListLine("kept", "same") + ListLine("changed", "new") + ListLine("sub/added", added);
    OfferVersion("1.0.4");
    // The server does not offer "kept", whose digest is unchanged, so trying to download it would
    // fail the run.
    Offer("abfiles.txt", list);
    Offer("changed", "new");
    Offer("sub/added", added);
    // Drops the values that unpacking reported during the first run.
    progress.clear();
    EXPECT_TRUE(Run());

    // The downloads add up to 3 + 1500 = 1503 bytes, which rounds up to 2K.
    EXPECT_EQ(question, "检测到有2K资源更新，是否更新？");
    EXPECT_THAT(progress, ElementsAre(49, 89));
    EXPECT_EQ(Installed("changed"), "new");
    EXPECT_EQ(Installed("sub/added"), added);
    EXPECT_EQ(Installed("abfiles.txt"), list);
    // The server's text is stored as it came, with its line end.
    EXPECT_EQ(InstalledVersion(), "version=1.0.4\n");
    EXPECT_THAT(AppConst::LocalAssetVersions, ElementsAre("1", "0", "4"));
}

TEST_F(VersionUpdateTest, AFailedUpdateStopsAndLeavesTheOldFilesAndVersion) {
    const std::string victim = PathUtil::RawDataPath() + "victim";
    // This file lies outside the asset folder, and two of the lists below try to overwrite it, one
    // by climbing and one by its absolute path.
    WriteFileAtomic(victim, "precious");
    OfferVersion("1.0.4");
    Offer("changed", "tampered");
    // No file list is offered yet, so this run unpacks the package and then stops at the list.
    EXPECT_FALSE(Run("abfiles.txt Error: HTTP status 404"));
    EXPECT_EQ(info, "下载失败，请检查网络状态。");

    // Pairs a broken list with the error it must stop at. In the first, the server sends
    // "tampered" under the digest of "new"; in the last, the line has two parts where three are
    // needed.
    const std::pair<std::string, const char*> cases[] = {
        {ListLine("changed", "new"), "does not match its listed digest"},
        {ListLine("absent", "x"), "absent Error: HTTP status 404"},
        {ListLine("../../victim", "x"), "leaves the asset folder"},
        {ListLine(victim, "x"), "leaves the asset folder"},
        {"changed=too few parts", "too few parts"},
    };
    // A stopped update leaves the version at 1.0.3, so the next pass attempts 1.0.4 from the
    // beginning.
    for (const auto& [list, error] : cases) {
        Offer("abfiles.txt", list);
        EXPECT_FALSE(Run(error)) << list;
    }
    EXPECT_EQ(Installed("changed"), "old");
    EXPECT_EQ(InstalledVersion(), "version=1.0.3");
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_THAT(AppConst::LocalAssetVersions, ElementsAre("1", "0", "3"));
    EXPECT_EQ(CountLogged("Hot Update Complete"), 0);
}

TEST_F(VersionUpdateTest, AJunkOrEscapingArchiveIsRefusedWhole) {
    const TempFolder elsewhere;
    const std::string outside = elsewhere / "planted";
    const std::string upwards = fs::relative(outside, PathUtil::DataPath());
    // The names leave the data folder by an absolute path, by climbing, and by climbing from
    // behind a harmless "www/" prefix.
    for (const std::string& name : {outside, upwards, "www/../" + upwards}) {
        // The harmless entry comes first, so an unpacker that checked names while writing would
        // leave it behind for the last checks to find.
        Package({{"www/android/innocent", "x"}, {name, "x"}});
        EXPECT_FALSE(Run("would leave")) << name;
    }
    WriteAsset("www.zip", "junk");
    EXPECT_FALSE(Run("www.zip: "));

    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(Installed("innocent"));
    EXPECT_FALSE(InstalledVersion());
}

TEST_F(VersionUpdateTest, AnotherInstalledPackageClearsTheOldAssets) {
    AppConst::IsHotUpdateMode = false;
    AppConst::IsReleaseApp = true;
    VersionMgr::Instance().BundleVersionCode = 7;
    ASSERT_TRUE(Run());
    // Pairs the build code stored by the previous install with whether downloaded files survive
    // under build 7. The code "1" keeps them although it differs from 7, while "6" and an empty
    // code clear them.
    const std::pair<const char*, bool> keepsAssets[] = {{"7", true}, {"1", true}, {"6", false}, {"", false}};
    for (const auto& [before, keeps] : keepsAssets) {
        // The package does not contain this file, so unpacking again cannot bring it back after a
        // clear.
        WriteFileAtomic(PathUtil::PlatformDataPath() + "sub/downloaded", "x");
        PrefsUtil::WriteString("VersionUpdateMgr_beforeInstallCode", before);
        ASSERT_TRUE(Run());
        EXPECT_EQ(Installed("sub/downloaded").has_value(), keeps) << before;
        // A run stores the current code, which is why the loop sets the old one anew on each pass.
        EXPECT_EQ(PrefsUtil::ReadString("VersionUpdateMgr_beforeInstallCode"), "7");
    }
}

TEST(VersionUpdateFormatsTest, SizesRoundUpToKilobytesAndDownToMegabytes) {
    // 1025 bytes are just over 1K and round up to 2K, while 3,670,016 bytes are 3.5 megabytes and
    // round down to 3M.
    const std::pair<int, const char*> cases[] = {{1023, "1023B"}, {1024, "1K"}, {1025, "2K"}, {3'670'016, "3M"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(VersionUpdateMgr::GetFileSizeInfo(size), text);
}

TEST(VersionUpdateFormatsTest, AFolderIsPackedUnderItsOwnNameWithoutMetaFiles) {
    const TempFolder folder;
    for (const char* file : {"top/a/inner", "top/z", "top/z.meta"}) WriteFileAtomic(folder / file, file);
    ASSERT_TRUE(GZipHelper::ZipAll(folder / "top/", folder / "top.zip"));
    // Folders get entries of their own ending in a slash, and a folder's files come before its
    // subfolders.
    EXPECT_THAT(ZipReader(folder / "top.zip").Names(), ElementsAre("top/", "top/z", "top/a/", "top/a/inner"));

    ASSERT_TRUE(GZipHelper::UnZip(folder / "top.zip", folder / "out"));
    EXPECT_EQ(ReadFile(folder / "out/top/a/inner"), "top/a/inner");
    // A missing source is reported by the return value, for packing and unpacking alike.
    EXPECT_FALSE(GZipHelper::ZipAll(folder / "absent", folder / "absent.zip"));
    EXPECT_FALSE(GZipHelper::UnZip(folder / "absent.zip", folder / "out"));
}

}  // namespace
}  // namespace tarvexo
