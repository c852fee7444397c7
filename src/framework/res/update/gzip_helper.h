// Unpacks and packs whole folders as zip archives, with UTF-8 entry names. Safe to call from a worker thread.
#pragma once

#include <filesystem>
#include <string>

namespace tarvexo {

struct GZipHelper {
    // False when the archive is absent, or, with an error in the log, when unpacking fails; what was written by then
    // stays. An archive with an entry that would land outside the folder is refused before anything is written.
    static bool UnZip(const std::filesystem::path& fileToUnZip, const std::filesystem::path& zipedFolder,
                      const std::string& password = {});

    // The entries begin with the folder's own name. Files ending in ".meta" are left out.
    static bool ZipAll(const std::filesystem::path& folderToZip, const std::filesystem::path& zipedFile);
};

}  // namespace tarvexo
