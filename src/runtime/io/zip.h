// Zip archives (UTF-8 names, CRC-32 checked, optional password) and gzip streams. Every failure is a ZipError.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& file, const std::string& password = {});
    ~ZipReader();

    // Entry names in archive order, exactly as stored; a folder's ends in "/". They are not safe to use as paths.
    const std::vector<std::string>& Names() const { return names_; }
    bool Contains(const std::string& name) const;

    std::string Read(const std::string& name) const;
    // Hands `sink` the content of entry `index` piece by piece.
    void ReadChunks(std::size_t index, const std::function<void(std::string_view)>& sink) const;

private:
    struct Archive;
    std::unique_ptr<Archive> archive_;
    std::vector<std::string> names_;
};

struct ZipEntry {
    std::string name;  // Ends in "/" for a folder.
    std::string content;
};

// Replaces `file` atomically. With a password the entries are AES-encrypted.
void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries,
              const std::string& password = {});

std::string Gzip(std::string_view bytes);
// Refuses a stream that would grow beyond `maxBytes`.
std::string Gunzip(std::string_view bytes, std::size_t maxBytes = 256 << 20);

}  // namespace tarvexo
