/*
 * Brings the asset folder up to date and then hands control to the stored completion callback. A
 * folder that already holds a version and a file list goes straight to the update check; otherwise
 * the packaged archive, if there is one, is copied out and unpacked first. The check compares
 * version numbers, works out which listed files differ, asks the user, and downloads them one
 * after another. The steps pass data on through members such as `updateDatas` and `servVerData`,
 * so their order matters, and Init must have set the paths before any of them runs. A step that
 * reports a failure simply does not start the next one.
 */
#include "framework/res/update/version_update_mgr.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/wait_for_threaded_task.h"
#include "framework/core/util/prefs_util.h"
#include "framework/net/net_const.h"
#include "framework/res/path_util.h"
#include "framework/res/update/gzip_helper.h"
#include "framework/res/update/version_mgr.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr char wwwZipName[] = "www.zip";
constexpr char abFilesTxtName[] = "abfiles.txt";
constexpr char versionTxtName[] = "version.txt";
constexpr char kInstallCodeKey[] = "VersionUpdateMgr_beforeInstallCode";
constexpr int firstBundleVersionCode = 1;

// On the loading bar.
constexpr int kCopyProgress = 5;
constexpr int kExtractProgress = 10;
// Added to kExtractProgress, this lets the downloads take the bar from 10 to 89.
constexpr int kDownloadProgressSpan = 79;

constexpr char kDownloadFailedText[] = "下载失败，请检查网络状态。";

void Note(const std::string& line) {
    LogUtil::Log("[VersionUpdateMgr]" + line);
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, '\n')) {
        // Dropping blank lines keeps a closing newline from reaching PartsOf as an empty line,
        // which would throw there.
        if (!Trim(line).empty()) lines.emplace_back(Trim(line));
    }
    return lines;
}

std::vector<std::string> PartsOf(const std::string& line, std::size_t atLeast) {
    std::vector<std::string> parts = Split(line, '=');
    // This is only a lower bound: further parts are accepted, and the callers read the ones they
    // need by position.
    if (parts.size() < atLeast) throw std::runtime_error("the update file line '" + line + "' has too few parts");
    return parts;
}

}  // namespace

void VersionUpdateMgr::StartUpProcess(Action onComplete) {
    Init(std::move(onComplete));
    // Has to run before the asset process: it may remove the local version, and that is what makes
    // HandleAssetProcess unpack again.
    if (AppConst::IsReleaseApp) HandleInstallApkProcess();
    StartRoutine(HandleAssetProcess());
}

void VersionUpdateMgr::Init(Action onComplete) {
    const std::string streamingPath = PathUtil::StreamingAssetsPath();
    dataPath = PathUtil::DataPath();
    platformDataPath = PathUtil::PlatformDataPath();
    webPlatformAssetsUrl = NetConst::AssetsWebUrl + PathUtil::PlatformSubDataPath();
    // File names are appended without a separator, so each folder and URL used as a base must end
    // in its own.
    inReadZipUrl = streamingPath + wwwZipName;
    outReadZipUrl = dataPath + wwwZipName;
    inVersionFileUrl = streamingPath + versionTxtName;
    outVersionFileUrl = dataPath + versionTxtName;
    // The version is read directly below the server's asset URL, while the file list and the files
    // lie below its platform path.
    servVersionFileUrl = NetConst::AssetsWebUrl + versionTxtName;
    localABFilesTxtUrl = platformDataPath + abFilesTxtName;
    servABFilesTxtUrl = webPlatformAssetsUrl + abFilesTxtName;
    onCompleteFunc = std::move(onComplete);
}

// Installing the packaged assets

void VersionUpdateMgr::HandleInstallApkProcess() {
    // A stored text that is no number counts as 0.
    const std::int64_t before = ParseInt64(PrefsUtil::ReadString(kInstallCodeKey)).value_or(0);
    const std::int64_t current = VersionMgr::Instance().BundleVersionCode;
    if (before == firstBundleVersionCode) {
        PrefsUtil::WriteString(kInstallCodeKey, ToText(current));
        Note("首次安装包");
    } else if (before != current) {
        // Cleared before the new code is stored: if clearing throws, the old code stays and the
        // next start finds the same difference again.
        ClearEnviroment();
        PrefsUtil::WriteString(kInstallCodeKey, ToText(current));
        Note("覆盖安装不同包");
    }
    Note(Format("InstallApkInfo:BeforeCode:{0} CurrCode:{1}", before, current));
}

void VersionUpdateMgr::ClearEnviroment() {
    fs::create_directories(dataPath);
    if (fs::exists(platformDataPath)) IOUtil::DeleteTargetFolderTheAllFileAndFolder(platformDataPath);
    // Without this file HandleAssetProcess takes the folder as not unpacked. Removing an absent
    // file is no error.
    fs::remove(outVersionFileUrl);
}

Routine VersionUpdateMgr::HandleAssetProcess() {
    // Both files must be there; one alone sends the start through clearing and copying again.
    const bool extracted = fs::exists(outVersionFileUrl) && fs::exists(localABFilesTxtUrl);
    if (!extracted) {
        ClearEnviroment();
        co_await CopyAssetPackage();
    }
    // Tested after the copy, because CopyAssetPackage clears the flag when it finds no archive.
    // The update then starts with no local version and fetches what the server lists. On the other
    // branch ExtractAll goes on to the update by itself.
    if (extracted || !AppConst::HasAssetPackage) {
        HotUpdateAsset();
    } else {
        co_await ExtractAll();
    }
}

Routine VersionUpdateMgr::CopyAssetPackage() {
    Note("Start Copy Asset Package");
    App::SetLoadingUI("载入资源包...", kCopyProgress);
    // Gives the loading text a frame to appear before the blocking read.
    co_await Wait::NextFrame();

    // Declared outside the try block so that only the read is covered: a failed write must not
    // pass for a missing package.
    std::string archive;
    try {
        archive = ReadFile(inReadZipUrl);
    } catch (const FileError& error) {
        Note(Format("Android Check Asset Package Error: {0}", error.what()));
        SetNoHasAssetPackage();
        co_return;
    }
    WriteFileAtomic(outReadZipUrl, archive);
}

void VersionUpdateMgr::SetNoHasAssetPackage() {
    AppConst::HasAssetPackage = false;
    Note("App Has Asset Package : " + ToText(AppConst::HasAssetPackage));
}

Routine VersionUpdateMgr::ExtractAll() {
    Note("Start Extract Asset");
    App::SetLoadingUI("解压资源包...", kExtractProgress);

    // The flag is shared by the worker and this coroutine, so it stays valid for the worker even
    // if the coroutine is destroyed first. It is read only after the wait has ended.
    const auto unpacked = std::make_shared<bool>(false);
    // The paths are captured as copies, so the worker thread touches no member of this object.
    const auto unpack = [unpacked, archive = outReadZipUrl, folder = dataPath] {
        *unpacked = GZipHelper::UnZip(archive, folder);
    };
    const Wait worker = Wait::For(std::make_shared<WaitForThreadedTask>(unpack));
    co_await worker;
    Note(Format("Extract {0} Inside Asset Complete Result : {1}", wwwZipName, *unpacked));
    co_await Wait::EndOfFrame();
    // Ends the path without the completion callback; UnZip has logged the reason if it threw.
    if (!*unpacked) co_return;

    // This was only the working copy; the packaged archive stays where it is.
    fs::remove(outReadZipUrl);
    Note("Clear Android External AssetZip");
    co_await Wait::EndOfFrame();

    // The old version goes before the new one is copied, so a failed copy leaves none and the next
    // start unpacks again.
    fs::remove(outVersionFileUrl);
    try {
        WriteFileAtomic(outVersionFileUrl, ReadFile(inVersionFileUrl));
    } catch (const FileError& error) {
        OnHotUpdateFailed(inVersionFileUrl, error.what());
        co_return;
    }
    Note(Format("Extract Local {0} Complete", versionTxtName));
    co_await Wait::EndOfFrame();

    Note("All Extract Complete");
    HotUpdateAsset();
}

// Updating from the asset server

void VersionUpdateMgr::HotUpdateAsset() {
    if (!AppConst::IsHotUpdateMode) return OnHotUpdateComplete();
    App::SetLoadingUIInfo("检测资源...");
    Note("HotUpdateAsset");
    // Nothing may have been unpacked before this, so the folder for the downloads may not exist
    // yet.
    fs::create_directories(platformDataPath);
    StartRoutine(CheckAssetVersionUpdate());
}

Routine VersionUpdateMgr::CheckAssetVersionUpdate() {
    Note("Check AssetVersion");
    Note("Downing " + servVersionFileUrl);
    std::optional<HttpResponse> versionFile;
    co_await Download(servVersionFileUrl, versionFile);
    // Download has already reported the failure.
    if (!versionFile) co_return;

    // The raw text is kept because it later becomes the local version file; IsOlderThan also logs
    // it, so it is set before that call.
    servVerData = versionFile->body;
    AppConst::ServerAssetVersions = GetVersionData(servVerData);
    const bool isUpdateNeeded = IsOlderThan(VersionMgr::GetSmallVersion(AppConst::ServerAssetVersions));
    co_await Wait::EndOfFrame();

    if (isUpdateNeeded) {
        co_await GetUpdateFile();
    } else {
        OnHotUpdateComplete();
    }
}

bool VersionUpdateMgr::IsOlderThan(int serverSmallVersion) {
    const std::optional<std::string> localText = TryReadFile(outVersionFileUrl);
    if (!localText) {
        Note("Curr AssetVersion:No Have LocalVersion File");
        // With no local version an update is due whatever number the server gives, even 0.
        return true;
    }
    AppConst::LocalAssetVersions = GetVersionData(*localText);
    Note(Format("AssetVersion Info:LocalVersion: {0} | ServerVersion: {1}", *localText, servVerData));
    // Only the third number decides. Local "version=1.0.3" against server "version=1.0.5" compares
    // 3 with 5 and updates; an equal or lower server number does not.
    return VersionMgr::GetSmallVersion(AppConst::LocalAssetVersions) < serverSmallVersion;
}

Routine VersionUpdateMgr::GetUpdateFile() {
    Note("Downing:" + servABFilesTxtUrl);
    std::optional<HttpResponse> fileList;
    co_await Download(servABFilesTxtUrl, fileList);
    if (!fileList) co_return;

    // Kept unparsed, since these bytes are saved as the local list once the files are in.
    servCompleteABFilesTxtBytes = fileList->body;
    // A missing local list reads as an empty one, which makes every file on the server's list
    // count as needed.
    updateDatas = GetUpdateFileDatas(webPlatformAssetsUrl, platformDataPath, LinesOf(servCompleteABFilesTxtBytes),
                                     LinesOf(TryReadFile(localABFilesTxtUrl).value_or("")));
    co_await Wait::EndOfFrame();
    OpenHotUpdateView();
}

void VersionUpdateMgr::OpenHotUpdateView() {
    std::int64_t total = 0;
    // Each length is an int, but their sum is taken in 64 bits because many files together may
    // exceed that range.
    for (const FileUpdateData& file : updateDatas) total += file.length;
    // An empty list ends here without asking the user, and so does one whose sizes add up to 0.
    if (total <= 0) return OnHotUpdateComplete();

    // Nothing is downloaded until the user agrees. That callback names this object as its owner
    // because it uses it; the one for quitting uses no member.
    App::ShowAffirmUI(Format("检测到有{0}资源更新，是否更新？", GetFileSizeInfo(total)), "更新", "退出",
                      {this, [this] { StartRoutine(OnHotUpdateDown()); }}, [] { GameMgr::Instance().QuitGame(); });
}

Routine VersionUpdateMgr::OnHotUpdateDown() {
    Note("Start Hot Update Down");
    App::SetLoadingUIInfo("资源更新中...");

    // The loop is suspended during each download. Working on a copy keeps `file` valid even if
    // `updateDatas` is assigned meanwhile.
    const std::vector<FileUpdateData> files = updateDatas;
    const int count = static_cast<int>(files.size());
    for (int index = 0; index < count; ++index) {
        const FileUpdateData& file = files[index];
        const std::string url = file.downServUrl + file.abName;
        App::SetLoadingUIInfo(Format("更新资源{0} {1}", file.abName, GetFileSizeInfo(file.length)));
        // The name comes from the server's list, so one that leads out of the folder is refused
        // before any request is made; hence the status 0.
        const std::optional<fs::path> target = PathInside(file.saveLoaclPath, file.abName);
        if (!target) {
            OnHotUpdateFailed(url, HttpResponse{0, "the listed path leaves the asset folder", ""});
            co_return;
        }

        Note("Hot Downing " + url);
        std::optional<HttpResponse> download;
        co_await Download(url, download);
        if (!download) co_return;
        // The digest is checked before the write, so a body that does not match leaves the old
        // file in place. The listed digest may be in upper case.
        if (HexEncode(Md5(download->body)) != ToLower(file.md5)) {
            OnHotUpdateFailed(url, HttpResponse{download->status, "the file does not match its listed digest", ""});
            co_return;
        }
        // Files are replaced one by one while the local list still holds the old digests, so after
        // a break the finished ones are fetched again.
        WriteFileAtomic(*target, download->body);
        // Multiplying before dividing keeps the integer steps: with 4 files the bar shows 29, 49,
        // 69 and 89, while (index + 1) / count would stay 0 until the last file.
        App::SetLoadingUIProgress(kExtractProgress + (index + 1) * kDownloadProgressSpan / count);
    }

    // The version goes last: it is what says that the update is done.
    WriteFileAtomic(localABFilesTxtUrl, std::exchange(servCompleteABFilesTxtBytes, {}));
    WriteFileAtomic(outVersionFileUrl, std::exchange(servVerData, {}));
    co_await Wait::EndOfFrame();
    OnHotUpdateComplete();
}

// The URL is taken by value so that it outlives the suspensions. `result` is a reference, so the
// caller must keep it alive until the wait ends; the callers here await at once with a local of
// their own.
Routine VersionUpdateMgr::Download(std::string url, std::optional<HttpResponse>& result) {
    const HttpTransfer transfer({url});
    while (!transfer.IsDone()) co_await Wait::NextFrame();
    if (transfer.Response().IsOk()) {
        result = transfer.Response();
    } else {
        OnHotUpdateFailed(url, transfer.Response());
    }
}

void VersionUpdateMgr::OnHotUpdateComplete() {
    Note("Hot Update Complete");
    AppConst::LocalAssetVersions = AppConst::ServerAssetVersions;
    // The member is emptied before the call, so a callback that starts the process again can store
    // a new one without it being wiped afterwards.
    std::exchange(onCompleteFunc, {})();
}

// The type of the second argument picks the overload: a response for the server, a text for a
// local file. Neither calls `onCompleteFunc`, and that is how a failure stops the path.
void VersionUpdateMgr::OnHotUpdateFailed(const std::string& url, const HttpResponse& response) {
    App::SetLoadingUIInfo(kDownloadFailedText);
    LogUtil::LogError(Format("[VersionUpdateMgr]WebRequest Failed: {0} Error: {1} Code: {2} Text: {3}", url,
                             response.error, response.status, response.body));
}

void VersionUpdateMgr::OnHotUpdateFailed(const std::string& localFile, const std::string& error) {
    App::SetLoadingUIInfo(kDownloadFailedText);
    LogUtil::LogError(Format("[VersionUpdateMgr]WWW Failed: {0} Error: {1} Text: ", localFile, error));
}

// The update files' formats

std::vector<std::string> VersionUpdateMgr::GetVersionData(const std::string& versionText) {
    // Trimming first keeps the closing newline of the file out of the last number.
    return Split(PartsOf(std::string(Trim(versionText)), 2)[1], '.');
}

std::vector<VersionUpdateMgr::FileUpdateData> VersionUpdateMgr::GetUpdateFileDatas(
    const std::string& servUrl, const std::string& localPath, const std::vector<std::string>& servFiles,
    const std::vector<std::string>& localFiles) {
    std::map<std::string, std::string> localDigests;
    for (const std::string& line : localFiles) {
        const std::vector<std::string> parts = PartsOf(line, 2);
        // A failed insertion means the path was there already; its two digests could disagree, so
        // neither is chosen.
        if (!localDigests.emplace(parts[0], parts[1]).second) {
            throw std::runtime_error("the local file list names '" + parts[0] + "' twice");
        }
    }

    std::vector<FileUpdateData> needed;
    for (const std::string& line : servFiles) {
        // The server's lines need the size as a third part; local lines are read for path and
        // digest only.
        const std::vector<std::string> parts = PartsOf(line, 3);
        const auto local = localDigests.find(parts[0]);
        // With server lines "a=11=5", "b=22=7" and "c=33=9" and local lines "a=11" and "b=20", a
        // is skipped while b and c are needed, 16 bytes in all. Files that only the local list
        // names are not looked at.
        if (local != localDigests.end() && local->second == parts[1]) continue;
        needed.push_back({parts[0], parts[1], ParseInt(parts[2]).value_or(0), servUrl, localPath});
    }
    return needed;
}

std::string VersionUpdateMgr::GetFileSizeInfo(std::int64_t size) {
    constexpr std::int64_t kKilobyte = 1024;
    constexpr std::int64_t kMegabyte = kKilobyte * kKilobyte;
    if (size < kKilobyte) return ToText(size) + "B";
    // Adding 1023 before the division rounds up: 1024 gives "1K", 1025 gives "2K", and 1048575,
    // the last size below a megabyte, gives "1024K".
    if (size < kMegabyte) return ToText((size + kKilobyte - 1) / kKilobyte) + "K";
    return ToText(size / kMegabyte) + "M";
}

}  // namespace tarvexo
