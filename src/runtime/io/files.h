// Whole-file reads and writes. A failure throws FileError, whose text names the file and the reason.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvexo {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& path);
// Nothing when the file is absent or unreadable.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);
// Who may read a file that this process writes. Ordinary files follow the process's umask.
enum class FileAccess { Ordinary, OwnerOnly };

// Makes the folder if need be. After a crash or a power cut at any moment the file is either the old one or the new
// one, and once this returns, the new one.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     FileAccess access = FileAccess::Ordinary);

// `folder / relative`, or nothing when `relative` is absolute, empty or would leave the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

// Claims a folder for this process until destroyed; the claim also ends when the process dies.
class FolderLock {
public:
    // Makes the folder if need be. Throws FileError when it cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // False when somebody else has the folder.
    bool IsHeld() const { return held_; }

private:
    int descriptor_;
    bool held_;
};

// A new, empty folder that is removed with everything in it when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tarvexo
