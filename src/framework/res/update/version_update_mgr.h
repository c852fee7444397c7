// The asset update path, for builds outside develop mode: unpacks the packaged archive on a first start, and in
// hot-update mode fetches the files that the asset server has changed. The local version and file list are written
// last, so an update that breaks off is tried again at the next start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/app/singleton_mono.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/io/http_client.h"

namespace tarvexo {

class VersionUpdateMgr final : public BaseMonoMgr<VersionUpdateMgr> {
public:
    struct FileUpdateData {
        std::string abName;  // relative to the two below
        std::string md5;
        int length = 0;
        std::string downServUrl;
        std::string saveLoaclPath;
    };

    // Any failure is logged and stops the path without calling `onComplete`.
    void StartUpProcess(Action onComplete);

    using BaseMonoMgr::Init;
    // Works out the paths and stores the callback.
    void Init(Action onComplete);
    // Leaves the data folder without assets and without a version.
    void ClearEnviroment();

    // "version=1.0.3" gives "1", "0" and "3". Throws without the "=".
    static std::vector<std::string> GetVersionData(const std::string& versionText);
    // The files of the server's "path=digest=size" lines that the local "path=digest" lines lack or know otherwise.
    // Throws on a line with too few parts and on a path that the local list names twice.
    static std::vector<FileUpdateData> GetUpdateFileDatas(const std::string& servUrl, const std::string& localPath,
                                                          const std::vector<std::string>& servFiles,
                                                          const std::vector<std::string>& localFiles);
    // "1023B", "2K" (rounded up) or "3M" (rounded down).
    static std::string GetFileSizeInfo(std::int64_t size);

private:
    void HandleInstallApkProcess();
    Routine HandleAssetProcess();
    Routine CopyAssetPackage();
    Routine ExtractAll();
    void HotUpdateAsset();
    Routine CheckAssetVersionUpdate();
    bool IsOlderThan(int serverSmallVersion);
    Routine GetUpdateFile();
    void OpenHotUpdateView();
    Routine OnHotUpdateDown();

    // Leaves `result` empty after reporting a failure.
    Routine Download(std::string url, std::optional<HttpResponse>& result);
    void OnHotUpdateComplete();
    void OnHotUpdateFailed(const std::string& url, const HttpResponse& response);
    void OnHotUpdateFailed(const std::string& localFile, const std::string& error);
    static void SetNoHasAssetPackage();

    std::string dataPath;
    std::string platformDataPath;
    std::string webPlatformAssetsUrl;
    std::string inReadZipUrl;
    std::string outReadZipUrl;
    std::string inVersionFileUrl;
    std::string outVersionFileUrl;
    std::string servVersionFileUrl;
    std::string localABFilesTxtUrl;
    std::string servABFilesTxtUrl;

    Action onCompleteFunc;
    std::vector<FileUpdateData> updateDatas;
    // As downloaded; kept until every file is in.
    std::string servVerData;
    std::string servCompleteABFilesTxtBytes;
};

}  // namespace tarvexo
