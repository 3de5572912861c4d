/*
 * Wraps one SQLite connection, its prepared statements and its transactions. A query goes through
 * `prepared`, which compiles the text on first use; then its values are bound, its rows stepped
 * through, and a reset leaves the statement ready to run again. `check` turns a failed status into
 * an exception that carries SQLite's own message.
 */
#include "server/database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

namespace td::server {
namespace {

constexpr int lock_patience_ms = 5000;

std::runtime_error last_error(sqlite3* connection) {
    return std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection)));
}

}  // namespace

Statement::Statement(sqlite3* connection, Sql sql) : handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(connection, sql.text, -1, &handle, nullptr) != SQLITE_OK) throw last_error(connection);
    handle_.reset(handle);
}

void Statement::bind(int parameter, std::int64_t value) { check(sqlite3_bind_int64(handle_.get(), parameter, value)); }

void Statement::bind(int parameter, double value) { check(sqlite3_bind_double(handle_.get(), parameter, value)); }

void Statement::bind(int parameter, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    // `SQLITE_TRANSIENT` has SQLite copy the text, so the caller's string need not outlive the
    // call.
    check(sqlite3_bind_text64(handle_.get(), parameter, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::read(int column, std::int64_t& cell) { cell = sqlite3_column_int64(handle_.get(), column); }

void Statement::read(int column, double& cell) { cell = sqlite3_column_double(handle_.get(), column); }

void Statement::read(int column, std::string& cell) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(handle_.get(), column));
    // For an empty or NULL cell the pointer is null and the length 0, which makes an empty string.
    cell.assign(text, text + sqlite3_column_bytes(handle_.get(), column));
}

bool Statement::step() {
    if (sqlite3_step(handle_.get()) == SQLITE_ROW) return true;
    check(sqlite3_reset(handle_.get()));  // Reports the step's error, if that is why it stopped.
    return false;
}

void Statement::check(int status) {
    if (status != SQLITE_OK) throw last_error(sqlite3_db_handle(handle_.get()));
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Owned before the status is looked at: a failed open usually leaves a handle too, which holds
    // the message and has to be closed.
    connection_.reset(connection);
    if (status != SQLITE_OK) throw last_error(connection);

    sqlite3_busy_timeout(connection, lock_patience_ms);
    script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::script(Sql sql) {
    if (sqlite3_exec(connection_.get(), sql.text, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw last_error(connection_.get());
    }
}

Statement& Database::prepared(Sql sql) {
    // Keyed by the address of the constant, not by its characters. `try_emplace` compiles only
    // when the key is new, and the reference stays good when the map grows.
    return statements_.try_emplace(sql.text, connection_.get(), sql).first->second;
}

Transaction::Transaction(Database& database) : database_(database) {
    // Taking the write lock first means waiting for another process here, not failing halfway.
    database_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    const bool still_open = sqlite3_get_autocommit(connection) == 0;
    // Called directly rather than through `run`, which could throw out of a destructor.
    if (still_open) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// If this throws with the transaction still open, the destructor rolls it back.
void Transaction::commit() { database_.run("COMMIT"); }

}  // namespace td::server
