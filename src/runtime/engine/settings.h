// A key-value store of integers, floats and texts in the data folder. It writes itself, atomically, shortly after a
// change, when focus is lost and at shutdown. A key holds one type; reading it as another gives the fallback.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvexo {

struct Settings {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes now if anything changed. A failure is logged, and tried again later.
    static void Flush();

    // For the frame loop. A file that cannot be read is logged by name and set aside, and the store starts empty.
    static void Open(const std::filesystem::path& file);
    static void FlushWhenDue();
    static void Close();
};

}  // namespace tarvexo
