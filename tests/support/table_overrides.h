// A folder of edited tables for the driver's --tables. Each edit starts from the shipped table.
#pragma once

#include <functional>
#include <string>

#include "runtime/io/files.h"
#include "runtime/io/json.h"

namespace tarvexo {

// The rows of assets/tables/NAME.json, so that a test need not repeat their values.
Json ShippedTable(const std::string& name);

class TableOverrides {
public:
    void Edit(const std::string& table, const std::function<void(Json& rows)>& change);
    // That column of every row.
    void SetColumn(const std::string& table, const std::string& column, const Json& value);
    void SetCommon(const std::string& key, double value);
    // A row of one of the constant tables.
    void SetConstant(const std::string& table, const std::string& staticKey, const Json& value);

    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    void SetCell(const std::string& table, const char* keyColumn, const std::string& key, const char* column,
                 const Json& value);

    TempFolder folder_;
};

}  // namespace tarvexo
