/*
 * Keeps edited tables as JSON files in a folder of their own. Edit reads a table, hands it to a
 * callback and writes the whole of it back, and the setters differ just in the callback that they
 * pass. No rows are held in memory between calls.
 */
#include "support/table_overrides.h"

#include <algorithm>

#include "runtime/io/asset_paths.h"

namespace tarvexo {

Json ShippedTable(const std::string& name) {
    return Json::Parse(ReadFile(AssetDir() / "tables" / (name + ".json")));
}

void TableOverrides::Edit(const std::string& table, const std::function<void(Json&)>& change) {
    const std::filesystem::path file = folder_ / (table + ".json");
    // A table that was edited before is read from the folder, so a second edit adds to the first
    // and does not undo it.
    Json rows = exists(file) ? Json::Parse(ReadFile(file)) : ShippedTable(table);
    change(rows);
    WriteFileAtomic(file, rows.Dump());
}

void TableOverrides::SetColumn(const std::string& table, const std::string& column, const Json& value) {
    Edit(table, [&](Json& rows) {
        for (Json& row : rows.AsArray()) row[column] = value;
    });
}

void TableOverrides::SetCommon(const std::string& key, double value) {
    SetCell("Common", "key", key, "value", value);
}

void TableOverrides::SetConstant(const std::string& table, const std::string& staticKey, const Json& value) {
    SetCell(table, "staticKey", staticKey, "staticValue", value);
}

void TableOverrides::SetCell(const std::string& table, const char* keyColumn, const std::string& key,
                             const char* column, const Json& value) {
    Edit(table, [&](Json& rows) {
        const auto row = std::ranges::find_if(rows.AsArray(), [&](const Json& each) { return each[keyColumn] == key; });
        // Thrown before Edit gets to its write, so the file stays as it was.
        if (row == rows.AsArray().end()) throw std::invalid_argument(table + " has no row " + key);
        (*row)[column] = value;
    });
}

}  // namespace tarvexo
