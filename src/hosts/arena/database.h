#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/json.h"

struct sqlite3;

namespace velmora {

/// An SQLite file. Whatever goes wrong throws std::runtime_error.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    explicit Database(const std::string& path);

    /// Runs one statement with `values` for its "?"s. Each row is an object with a member for each column.
    std::vector<Json> run(const char* sql, std::initializer_list<Value> values = {});
    /// The first row, or null.
    Json first(const char* sql, std::initializer_list<Value> values = {});

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace velmora
