// The vocabulary in which the rules of one table are written. Every check notes its faults and returns the same
// object, so that the rules of a table read as one sentence.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/json.h"

namespace tarvexo {

class TableCheck {
public:
    using RowRule = std::function<bool(const Json& row)>;

    TableCheck(const Json& tables, std::string name, std::vector<std::string>& faults);

    const Json::Array& Rows() const { return rows_; }

    TableCheck& That(bool holds, std::string_view column, std::string_view demand);
    // A rule that reads a missing or wrongly typed cell is broken too.
    TableCheck& Each(std::string_view column, std::string_view demand, const RowRule& rule);

    // The ids are 1, 2, 3... and there are that many rows.
    TableCheck& Counted(size_t atLeast, size_t atMost = SIZE_MAX);
    TableCheck& Between(std::string_view column, double low, double high);
    TableCheck& Positive(std::string_view column);
    TableCheck& Rising(std::string_view column);
    // Rising, up to a last bound that no balance reaches.
    TableCheck& Brackets(std::string_view column);
    TableCheck& Distinct(std::string_view column);
    // Two numbers, the first at least `lowest` and not above the second.
    TableCheck& Range(std::string_view column, double lowest = 0);
    TableCheck& RefersTo(std::string_view column, std::string_view table, std::string_view target = "id");
    // Some row has this value.
    TableCheck& Has(std::string_view column, const Json& value);

private:
    const Json& tables_;
    std::string name_;
    Json::Array rows_;
    std::vector<std::string>& faults_;
};

}  // namespace tarvexo
