#include "runtime/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int reason = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(reason)));
}

// With its parents, where they are missing.
void CreateDirectory(const fs::path& folder) {
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.value());
}

// So that the rename survives a power cut: until the folder reaches the disk, the old file may come back.
void SyncFolder(const fs::path& folder) {
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int descriptor = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("sync", name);
    // Some file systems cannot sync a folder, and say so; they have nothing to lose by it.
    const bool isSynced = fsync(descriptor) == 0 || errno == EINVAL;
    const int reason = errno;
    close(descriptor);
    if (!isSynced) Fail("sync", name, reason);
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) Fail("read", path);
    std::string bytes;
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) bytes.append(buffer, count);
    if (std::ferror(file.get())) Fail("read", path);
    return bytes;
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    if (access(path.c_str(), R_OK) != 0) return std::nullopt;
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes, FileAccess access) {
    CreateDirectory(path.parent_path());
    const fs::path draft = fs::path(path).concat(".part");
    const File file(std::fopen(draft.c_str(), "wbe"));
    if (!file) Fail("write", path);
    // Before the first byte, and the rename keeps it.
    if (access == FileAccess::OwnerOnly && fchmod(fileno(file.get()), S_IRUSR | S_IWUSR) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
        Fail("write", path, reason);
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
        Fail("write", path, reason);
    }
    SyncFolder(path.parent_path());
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    const fs::path normal = fs::path(relative).lexically_normal();
    if (normal.empty() || normal.is_absolute() || normal == "." || *normal.begin() == ".." ||
        relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / normal;
}

FolderLock::FolderLock(const fs::path& folder) {
    CreateDirectory(folder);
    if (access(folder.c_str(), W_OK) != 0) Fail("write to", folder);
    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) Fail("write to", folder);
    held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "tarvexo-XXXXXX";
    if (!mkdtemp(name.data())) Fail("create", name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace tarvexo
