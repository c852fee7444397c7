// Reads and writes INI text in UTF-8. A comment line belongs to every key after it, up to the next comment. Keys
// before the first header are in the section with the empty name.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvexo {

struct IniDataValue {
    // Replaces only what is given.
    void Set(std::optional<std::string> newValue, std::optional<std::string> newComment);

    std::optional<std::string> value;
    std::optional<std::string> comment;  // the whole line, with its marker
};

struct IniDataSection {
    void Set(const std::string& key, std::optional<std::string> value, std::optional<std::string> comment);
    const IniDataValue* Get(const std::string& key) const;
    void Remove(const std::string& key);

    std::string section;
    std::vector<std::pair<std::string, IniDataValue>> datas;  // in the order added
};

class IniDataParser {
public:
    static constexpr const char* HintString = "注释使用 # ; //  数据格式为 key=value, 不支持回车";

    IniDataParser() = default;
    explicit IniDataParser(std::string_view data) { InitFormString(data); }

    // Makes an empty file when there is none.
    void InitFormFile(const std::filesystem::path& file);
    void InitFormBuffer(const std::vector<unsigned char>& buffer);
    // Throws at the first malformed line; what came before it stays.
    void InitFormString(std::string_view buffer);

    void Set(const std::string& section, const std::string& key, std::string value,
             std::optional<std::string> comment = {});
    void Set(const std::string& key, std::string value) { Set({}, key, std::move(value)); }

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const { return Get({}, key); }
    const IniDataValue* GetValue(const std::string& section, const std::string& key) const;
    const IniDataValue* GetValue(const std::string& key) const { return GetValue({}, key); }
    bool Has(const std::string& section, const std::string& key) const { return Get(section, key).has_value(); }
    bool Has(const std::string& key) const { return Has({}, key); }

    void Remove(const std::string& section, const std::string& key);
    void Remove(const std::string& key) { Remove({}, key); }
    void ClearSection(const std::string& section = {}) { m_ConfigData.erase(section); }
    void ClearData() { m_ConfigData.clear(); }

    const std::map<std::string, IniDataSection>& GetData() const { return m_ConfigData; }
    const IniDataSection* GetSection(const std::string& section = {}) const;
    // The sections in order of name.
    std::string GetString() const;

private:
    std::map<std::string, IniDataSection> m_ConfigData;
};

}  // namespace tarvexo
