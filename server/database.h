#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace td::server {

/// The text of a statement. Only a constant converts to it, so pasting a value into SQL does not compile.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// What SQLite keeps as an integer: counts, flags and typed ids.
template <class T>
concept IntegerLike = std::integral<T> || std::is_enum_v<T>;

/// A prepared statement, with binding and reading chosen by C++ type.
class Statement {
public:
    Statement(sqlite3* connection, Sql sql);

    /// Runs to the end, which leaves the statement ready for its next use.
    template <class... Columns, class... Values>
    std::vector<std::tuple<Columns...>> rows(const Values&... values) {
        [[maybe_unused]] int parameter = 0;
        (bind(++parameter, values), ...);
        std::vector<std::tuple<Columns...>> result;
        while (step()) std::apply([&](auto&... cells) { read_row(cells...); }, result.emplace_back());
        return result;
    }

private:
    void bind(int parameter, std::int64_t value);
    void bind(int parameter, double value);
    void bind(int parameter, std::string_view value);
    void bind(int parameter, IntegerLike auto value) { bind(parameter, static_cast<std::int64_t>(value)); }

    void read(int column, std::int64_t& cell);
    void read(int column, double& cell);
    void read(int column, std::string& cell);
    template <IntegerLike Cell>
    void read(int column, Cell& cell) {
        std::int64_t number = 0;
        read(column, number);
        cell = static_cast<Cell>(number);
    }

    void read_row(auto&... cells) {
        [[maybe_unused]] int column = 0;
        (read(column++, cells), ...);
    }

    bool step();
    void check(int status);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// One SQLite connection that prepares each statement once. Every failure throws `std::runtime_error`. A commit is on
/// the disk when it returns, and other processes (the operator's commands) may use the file meanwhile.
class Database {
public:
    explicit Database(const std::string& path);

    /// Runs several statements that take no values.
    void script(Sql sql);

    void run(Sql sql, const auto&... values) { prepared(sql).rows<>(values...); }

    template <class... Columns>
    std::vector<std::tuple<Columns...>> rows(Sql sql, const auto&... values) {
        return prepared(sql).rows<Columns...>(values...);
    }

    template <class... Columns>
    std::optional<std::tuple<Columns...>> row(Sql sql, const auto&... values) {
        auto found = rows<Columns...>(sql, values...);
        if (found.empty()) return std::nullopt;
        return std::move(found.front());
    }

    template <class Column>
    std::optional<Column> value(Sql sql, const auto&... values) {
        auto found = row<Column>(sql, values...);
        if (!found) return std::nullopt;
        return std::get<0>(std::move(*found));
    }

private:
    Statement& prepared(Sql sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<const char*, Statement> statements_;

    friend class Transaction;
};

/// All or nothing: what was written during its life is undone unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
};

}  // namespace td::server
