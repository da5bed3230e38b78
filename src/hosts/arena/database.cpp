/*
 * Runs SQL over one SQLite connection and gives result rows back as JSON objects. run() prepares,
 * binds, steps and finalizes a statement within each call, and first() builds on it. A failure to
 * open, prepare, bind or step ends in check(), which throws the connection's message.
 */
#include "hosts/arena/database.h"

#include <sqlite3.h>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kBusyMillis = 2000;

Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Json& value = row.edit(sqlite3_column_name(statement, column));
        // What is not an integer is read as text, so a REAL 1.5 becomes "1.5". NULL yields no text
        // and leaves the member as edit() made it.
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            value = sqlite3_column_int64(statement, column);
        } else if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            value = reinterpret_cast<const char*>(text);
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check: a failed open can still leave a handle, which check() asks for the
    // message and which must be closed.
    connection_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, kBusyMillis);
}

std::vector<Json> Database::run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        const std::string* text = std::get_if<std::string>(&value);
        // Indexes start at 1. With a null destructor SQLite makes no copy of the text, so `values`
        // must outlive the statement.
        check(text ? sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), nullptr)
                   : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(value)));
    }

    std::vector<Json> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    // An error midway throws away the rows read so far.
    check(status);
    return rows;
}

Json Database::first(const char* sql, std::initializer_list<Value> values) {
    const std::vector<Json> rows = run(sql, values);
    return rows.empty() ? Json() : rows.front();
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace velmora
