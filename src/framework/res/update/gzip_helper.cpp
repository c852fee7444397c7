/*
 * Unpacks archives into a folder and packs a folder into an archive. Unpacking first turns the
 * entry list into a plan of checked targets and only then extracts, so one bad name stops it
 * before the first entry is written. Packing gathers the contents of all files in memory and
 * writes the archive at the end. Both entry points turn an exception into a log line and false.
 */
#include "framework/res/update/gzip_helper.h"

#include <algorithm>
#include <vector>

#include "framework/core/debug/log_util.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"
#include "runtime/io/zip.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr char kSkippedSuffix[] = ".meta";

struct Extraction {
    // The position in the archive, not in the plan; the two differ once an entry has been skipped.
    std::size_t index;
    fs::path target;
    bool isFolder;
};

std::vector<Extraction> PlanExtraction(const ZipReader& archive, const fs::path& folder) {
    std::vector<Extraction> plan;
    for (std::size_t index = 0; index < archive.Names().size(); ++index) {
        const std::string name = ReplaceAll(archive.Names()[index], "\\", "/");
        if (name.empty() || name == "./") continue;
        const auto target = PathInside(folder, name);
        if (!target) throw ZipError("the archive entry '" + name + "' would leave " + folder.string());
        plan.push_back({index, *target, name.ends_with('/')});
    }
    return plan;
}

// The entry is gathered in full before the write, so a read that fails midway leaves an existing
// target as it was.
void ExtractFile(const ZipReader& archive, const Extraction& entry) {
    std::string content;
    archive.ReadChunks(entry.index, [&](std::string_view chunk) { content += chunk; });
    WriteFileAtomic(entry.target, content);
}

// A folder's own entry, its files, then its sub-folders.
void ZipRecursiver(const fs::path& folder, const std::string& entryName, std::vector<ZipEntry>& entries) {
    std::vector<fs::directory_entry> children(fs::directory_iterator(folder), {});
    // Directory iteration has no set order; sorting gives the same entry order for the same
    // content.
    std::ranges::sort(children);

    // This entry is what keeps an empty folder in the archive.
    entries.push_back({entryName, {}});
    for (const auto& child : children) {
        const std::string name = child.path().filename().string();
        // The suffix test covers files only; a folder with that ending is still entered below.
        if (child.is_directory() || name.ends_with(kSkippedSuffix)) continue;
        entries.push_back({entryName + name, ReadFile(child.path())});
    }
    for (const auto& child : children) {
        if (child.is_directory())
            ZipRecursiver(child.path(), entryName + child.path().filename().string() + "/", entries);
    }
}

}  // namespace

bool GZipHelper::UnZip(const fs::path& fileToUnZip, const fs::path& zipedFolder, const std::string& password) {
    try {
        if (!fs::exists(fileToUnZip)) return false;
        fs::create_directories(zipedFolder);
        const ZipReader archive(fileToUnZip, password);
        for (const Extraction& entry : PlanExtraction(archive, zipedFolder)) {
            if (entry.isFolder) {
                fs::create_directories(entry.target);
            } else {
                ExtractFile(archive, entry);
            }
        }
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
        return false;
    }
}

bool GZipHelper::ZipAll(const fs::path& folderToZip, const fs::path& zipedFile) {
    try {
        if (!fs::is_directory(folderToZip)) return false;
        std::vector<ZipEntry> entries;
        // A path such as "assets/" has an empty filename; the canonical path drops the closing
        // slash, which gives the prefix "assets/".
        ZipRecursiver(folderToZip, fs::canonical(folderToZip).filename().string() + "/", entries);
        WriteZip(zipedFile, entries);
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
        return false;
    }
}

}  // namespace tarvexo
