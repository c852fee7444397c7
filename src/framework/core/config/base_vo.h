// The base of every row of a configuration table.
#pragma once

#include <optional>
#include <string>

#include "runtime/io/json_record.h"

namespace tarvexo {

struct BaseVO {
    int index = 0;  // the position in its table, set when the table loads
    int id = 0;
    std::optional<std::string> key;
    std::string tableName;  // set with `index`

    const std::string& VOName() const { return tableName; }
};
TARVEXO_RECORD(BaseVO, (), (id, key))

}  // namespace tarvexo
