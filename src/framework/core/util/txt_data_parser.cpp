/*
 * Loads a text file line by line, keeping both the trimmed lines in order and a dictionary from
 * key to values. Reading adds to what is already held until Dispose empties both.
 */
#include "framework/core/util/txt_data_parser.h"

#include <sstream>
#include <stdexcept>

#include "framework/core/debug/log_util.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"

namespace tarvexo {

void TxtDataParser::Read(const std::filesystem::path& path) {
    try {
        std::istringstream lines(ReadFile(path));
        for (std::string line; std::getline(lines, line);) {
            AddLine(std::string(Trim(line)));
        }
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
        // A plain throw passes on the original exception with its own type.
        throw;
    }
}

void TxtDataParser::AddLine(const std::string& line) {
    lineList.push_back(line);
    const std::vector<std::string> pieces = Split(line, '=');
    // "a=1=2" stores {"1", "2"} under "a", and a line without "=" gets an empty list.
    if (!keyDic.emplace(pieces.front(), std::vector(pieces.begin() + 1, pieces.end())).second) {
        throw std::runtime_error("[TxtDataParser]The key \"" + pieces.front() + "\" comes twice");
    }
}

// Null means the key is absent. Otherwise the pointer refers into the dictionary and is good until
// Dispose or the parser's end.
const std::vector<std::string>* TxtDataParser::GetValue(const std::string& key) const {
    const auto entry = keyDic.find(key);
    return entry == keyDic.end() ? nullptr : &entry->second;
}

void TxtDataParser::Dispose() {
    lineList.clear();
    keyDic.clear();
}

}  // namespace tarvexo
