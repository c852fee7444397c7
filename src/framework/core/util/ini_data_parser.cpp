#include "framework/core/util/ini_data_parser.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/io/files.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

using Entry = std::pair<std::string, IniDataValue>;

bool IsComment(std::string_view line) {
    return line.starts_with("//") || line.starts_with('#') || line.starts_with(';');
}

}  // namespace

void IniDataValue::Set(std::optional<std::string> newValue, std::optional<std::string> newComment) {
    if (newValue) {
        value = std::move(newValue);
    }
    if (newComment) {
        comment = std::move(newComment);
    }
}

void IniDataSection::Set(const std::string& key, std::optional<std::string> value, std::optional<std::string> comment) {
    auto entry = std::ranges::find(datas, key, &Entry::first);
    if (entry == datas.end()) {
        entry = datas.insert(entry, {key, {}});
    }
    entry->second.Set(std::move(value), std::move(comment));
}

const IniDataValue* IniDataSection::Get(const std::string& key) const {
    const auto entry = std::ranges::find(datas, key, &Entry::first);
    return entry == datas.end() ? nullptr : &entry->second;
}

void IniDataSection::Remove(const std::string& key) {
    std::erase_if(datas, [&](const Entry& entry) { return entry.first == key; });
}

void IniDataParser::InitFormFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        WriteFileAtomic(file, "");
    }
    InitFormString(ReadFile(file));
}

void IniDataParser::InitFormBuffer(const std::vector<unsigned char>& buffer) {
    InitFormString(std::string(buffer.begin(), buffer.end()));
}

void IniDataParser::InitFormString(std::string_view buffer) {
    ClearData();
    std::string section;
    std::string comment;
    int number = 0;
    for (const auto& rawLine : Split(buffer, '\n')) {
        const std::string line(Trim(rawLine));
        ++number;
        if (line.empty()) {
            continue;
        }
        if (IsComment(line)) {
            comment = line;
        } else if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            Set(section, std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))),
                comment);
        } else {
            throw std::runtime_error("initialize is error : " + std::to_string(number) + " 行填写错误, " + HintString);
        }
    }
}

void IniDataParser::Set(const std::string& section, const std::string& key, std::string value,
                        std::optional<std::string> comment) {
    IniDataSection& entries = m_ConfigData[section];
    entries.section = section;
    entries.Set(key, std::move(value), std::move(comment));
}

std::optional<std::string> IniDataParser::Get(const std::string& section, const std::string& key) const {
    const IniDataValue* entry = GetValue(section, key);
    return entry != nullptr ? entry->value : std::nullopt;
}

const IniDataValue* IniDataParser::GetValue(const std::string& section, const std::string& key) const {
    const IniDataSection* entries = GetSection(section);
    return entries != nullptr ? entries->Get(key) : nullptr;
}

void IniDataParser::Remove(const std::string& section, const std::string& key) {
    if (const auto entries = m_ConfigData.find(section); entries != m_ConfigData.end()) {
        entries->second.Remove(key);
    }
}

const IniDataSection* IniDataParser::GetSection(const std::string& section) const {
    const auto entries = m_ConfigData.find(section);
    return entries == m_ConfigData.end() ? nullptr : &entries->second;
}

std::string IniDataParser::GetString() const {
    std::string text;
    for (const auto& [name, entries] : m_ConfigData) {
        if (!name.empty()) {
            text += "[" + name + "]\n";
        }
        for (const auto& [key, entry] : entries.datas) {
            if (entry.comment && !entry.comment->empty()) {
                text += *entry.comment + "\n";
            }
            text += key + "=" + entry.value.value_or("") + "\n";
        }
    }
    return text;
}

}  // namespace tarvexo
