/*
 * Checks one table against chained rules and collects every breach as a line of text instead of
 * stopping at the first. The row rules go through Each, which calls the rule for the rows in order
 * and passes the outcome to That, the place where a breach becomes a fault. Some rules depend on
 * that order, as they carry the previous value or a running count from row to row.
 */
#include "tables/table_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

namespace tarvexo {
namespace {

constexpr double kUnreachableBalance = 1e8;

// A table that is missing or no array simply has no match.
bool AnyRowHas(const Json& rows, std::string_view column, const Json& value) {
    return rows.IsArray() && std::ranges::any_of(rows.AsArray(), [&](const Json& row) { return row[column] == value; });
}

}  // namespace

// Keeps references to tables and faults, so both must outlive the check. Without an array of rows
// one fault is recorded and rows_ stays empty, so that row rules add no further ones.
TableCheck::TableCheck(const Json& tables, std::string name, std::vector<std::string>& faults)
    : tables_(tables), name_(std::move(name)), faults_(faults) {
    if (tables[name_].IsArray()) {
        rows_ = tables[name_].AsArray();
    } else {
        faults_.push_back(name_ + ": must be there, as an array of rows");
    }
}

TableCheck& TableCheck::That(bool holds, std::string_view column, std::string_view demand) {
    if (!holds) faults_.push_back(fmt::format("{}, {}: must {}", name_, column, demand));
    return *this;
}

// Rows are numbered from 1 in the messages. A JsonError from a rule becomes a fault of that row,
// and the remaining rows are still checked.
TableCheck& TableCheck::Each(std::string_view column, std::string_view demand, const RowRule& rule) {
    for (size_t index = 0; index < rows_.size(); ++index) {
        const std::string place = fmt::format("row {}, {}", index + 1, column);
        try {
            That(rule(rows_[index]), place, demand);
        } catch (const JsonError& error) {
            That(false, place, fmt::format("{} ({})", demand, error.what()));
        }
    }
    return *this;
}

TableCheck& TableCheck::Counted(size_t atLeast, size_t atMost) {
    That(rows_.size() >= atLeast, "id", fmt::format("run at least to {}", atLeast));
    That(rows_.size() <= atMost, "id", fmt::format("run at most to {}", atMost));
    // Captured by reference, which works because Each runs the rule before it returns. Ids 1, 2, 4
    // put the fault on row 3.
    int expected = 0;
    return Each("id", "count up from 1", [&](const Json& row) { return ++expected == row["id"].AsInt(); });
}

// Both ends are allowed.
TableCheck& TableCheck::Between(std::string_view column, double low, double high) {
    return Each(column, fmt::format("be from {} to {}", low, high),
                [&](const Json& row) { return row[column].AsDouble() >= low && row[column].AsDouble() <= high; });
}

TableCheck& TableCheck::Positive(std::string_view column) {
    return Each(column, "be above 0", [&](const Json& row) { return row[column].AsDouble() > 0; });
}

TableCheck& TableCheck::Rising(std::string_view column) {
    double last = std::numeric_limits<double>::lowest();
    return Each(column, "be above the row before", [&](const Json& row) {
        const double value = row[column].AsDouble();
        // exchange stores the value even when the row fails, so each row is compared with its
        // direct neighbour: 1, 5, 3, 4 faults only the 3.
        return value > std::exchange(last, value);
    });
}

TableCheck& TableCheck::Brackets(std::string_view column) {
    // Needed because the row rules pass trivially on an empty table.
    That(!rows_.empty(), column, "have a row");
    return Rising(column).Each(column, "be beyond any balance in the last row", [&](const Json& row) {
        // The last row is recognised by its address, so Each must hand over the element itself and
        // not a copy.
        return &row != &rows_.back() || row[column].AsDouble() >= kUnreachableBalance;
    });
}

// seen holds the rows up to the current one, so the later of two equals is named: 3, 5, 3 faults
// row 3 alone.
TableCheck& TableCheck::Distinct(std::string_view column) {
    std::vector<Json> seen;
    return Each(column, "differ from every other row", [&](const Json& row) {
        seen.push_back(row[column]);
        return std::ranges::count(seen, row[column]) == 1;
    });
}

TableCheck& TableCheck::Range(std::string_view column, double lowest) {
    return Each(column, fmt::format("be [low, high] with {} <= low <= high", lowest), [&](const Json& row) {
        const Json::Array& range = row[column].AsArray();
        // The size is tested first, which guards the two indexes after it. A range such as [2, 2]
        // passes.
        return range.size() == 2 && range[0].AsDouble() >= lowest && range[0].AsDouble() <= range[1].AsDouble();
    });
}

// The row's value must equal some target value of the other table; if that table is no array,
// every row here is at fault.
TableCheck& TableCheck::RefersTo(std::string_view column, std::string_view table, std::string_view target) {
    return Each(column, fmt::format("be the {} of a {} row", target, table),
                [&](const Json& row) { return AnyRowHas(tables_[table], target, row[column]); });
}

// Asks for one matching row anywhere, so a failure is a single fault of the table and names no
// row.
TableCheck& TableCheck::Has(std::string_view column, const Json& value) {
    return That(AnyRowHas(tables_[name_], column, value), column, fmt::format("be {} in some row", value.Dump()));
}

}  // namespace tarvexo
