/*
 * Parses the .json files directly inside a folder into one object keyed by file stem.
 */
#include "tables/table_folder.h"

#include <set>

#include "runtime/io/files.h"

namespace tarvexo {

Json ReadTableFolder(const std::filesystem::path& folder) {
    // Directory order is unspecified; the set sorts the paths, so the same bad file is reported
    // first each run.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    Json tables = Json::Object();
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".json") continue;
        try {
            tables[file.stem().string()] = Json::Parse(ReadFile(file));
        } catch (const JsonError& error) {
            throw JsonError(file.string() + ": " + error.what());
        }
    }
    return tables;
}

}  // namespace tarvexo
