// Reads a file of "key=value=value..." lines. A key may come only once, and that includes the empty key of a blank
// line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvexo {

class TxtDataParser {
public:
    explicit TxtDataParser(const std::filesystem::path& path) { Read(path); }

    // Logs any error and passes it on.
    void Read(const std::filesystem::path& path);
    const std::vector<std::string>* GetValue(const std::string& key) const;
    void Dispose();

    // The trimmed lines in file order.
    auto begin() const { return lineList.begin(); }
    auto end() const { return lineList.end(); }
    const std::vector<std::string>& GetEnumerator() const { return lineList; }

private:
    void AddLine(const std::string& line);

    std::vector<std::string> lineList;
    std::map<std::string, std::vector<std::string>> keyDic;
};

}  // namespace tarvexo
