// Typed access to the device settings. A key is the owning class's name, "_" and the field's name. Every read and
// write is logged, with the value masked when it is a credential.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/util/serialize_util.h"

namespace tarvexo {

class PrefsUtil {
public:
    static void WriteInt(std::string_view key, int data);
    // Stored as 1 or 2.
    static void WriteBool(std::string_view key, bool data);
    static void WriteString(std::string_view key, std::string_view data);

    static int ReadInt(std::string_view key, int defalutValue = 0);
    static bool ReadBool(std::string_view key, bool defalutValue = false);
    // Empty when absent.
    static std::string ReadString(std::string_view key);

    template <class T>
    static void WriteObject(std::string_view key, const T& data) {
        WriteObjectText(key, SerializeUtil::ToJson(data));
    }

    // Nothing when the key is absent or its text is empty or null. Throws JsonError when the text is not a T.
    template <class T>
    static std::optional<T> ReadObject(std::string_view key) {
        const std::string text = ReadObjectText(key);
        return text.empty() ? std::nullopt : SerializeUtil::ToObject<std::optional<T>>(text);
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

private:
    static void WriteObjectText(std::string_view key, const std::string& json);
    static std::string ReadObjectText(std::string_view key);
};

}  // namespace tarvexo
