// What the host remembers about this installation, in one file of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvexo::host {

struct InstallRecord {
    // Reads the file, or makes and writes a new record when it is missing or unreadable.
    static InstallRecord Open(const std::filesystem::path& file, std::optional<uint64_t> seed);
    void Save(const std::filesystem::path& file) const;

    // Each is 128 random bits, made once.
    std::string aid;
    std::string umid;
    std::string token;

    std::string referrer;      // until the game has reported it
    std::string signedInWith;  // the provider; empty when signed out
};

}  // namespace tarvexo::host
