// A thin, typed layer over one SQLite connection. Values only ever reach a statement as bound parameters, and every
// failure is thrown as std::runtime_error. One thread at a time.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tarvexo::server {

// One execution of a prepared statement. Parameters are bound, and columns read, from left to right.
class Statement {
public:
    explicit Statement(sqlite3_stmt* prepared) : prepared_(prepared) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(std::integral auto value) { BindInteger(value); }
    void Bind(double value);
    void Bind(std::string_view value);
    template <class T>
    void Bind(const std::optional<T>& value) {
        value ? Bind(*value) : BindNull();
    }

    // False once there is no further row.
    bool Step();

    template <std::integral T>
    void Read(T& value) {
        value = static_cast<T>(ReadInteger());
    }
    void Read(double& value);
    void Read(std::string& value);
    template <class T>
    void Read(std::optional<T>& value) {
        SkipNull() ? value.reset() : Read(value.emplace());
    }

private:
    void BindInteger(std::int64_t value);
    void BindNull();
    std::int64_t ReadInteger();
    bool SkipNull();
    void Check(int result) const;

    sqlite3_stmt* prepared_;
    int parameter_ = 0;
    int column_ = 0;
};

// A "row" below is a struct described with BOOST_DESCRIBE_STRUCT whose fields are named like its table's columns.
class Database {
public:
    // How long a statement waits for another connection's write to end before it fails.
    static constexpr std::chrono::milliseconds kBusyWait{10'000};

    explicit Database(const std::filesystem::path& file, std::chrono::milliseconds busyWait = kBusyWait);

    ~Database();

    // Throws when the file is damaged. It reads every page: some 0.6 s at a million accounts.
    void CheckIntegrity();

    // From now on the log is copied into the file (a checkpoint, which waits for the disk) on a thread and a
    // connection of its own once it holds kCheckpointPages, rather than by the commit that filled it: so no commit of
    // this connection waits for the disk.
    static constexpr int kCheckpointPages = 1000;
    void CheckpointInBackground();

    // Several statements without parameters.
    void Script(const char* sql);

    // Commits when `work` returns and rolls back when it throws. Inside another transaction it just runs `work`.
    void Transaction(const std::function<void()>& work);
    // Runs `work`, which only reads, on the database as it stands at its first read. With the write-ahead log it holds
    // no other connection's write back, however long it takes.
    void Snapshot(const std::function<void()>& work);

    template <class... Args>
    void Run(const std::string& sql, const Args&... args) {
        Statement statement(Prepare(sql));
        (statement.Bind(args), ...);
        statement.Step();
    }

    // The first column of the first row; T{} when there is none.
    template <class T, class... Args>
    T Value(const std::string& sql, const Args&... args) {
        Statement statement(Prepare(sql));
        (statement.Bind(args), ...);
        T value{};
        if (statement.Step()) statement.Read(value);
        return value;
    }

    // `source` is the rest of the query, from "FROM" on.
    template <class Row, class... Args>
    std::vector<Row> Select(const std::string& source, const Args&... args) {
        static const std::string select = "SELECT " + ListColumns<Row>(true, "{}") + " ";
        Statement statement(Prepare(select + source));
        (statement.Bind(args), ...);
        std::vector<Row> rows;
        while (statement.Step()) {
            Row& row = rows.emplace_back();
            ForEachColumn<Row>(true, [&](auto column) { statement.Read(row.*column.pointer); });
        }
        return rows;
    }

    template <class Row, class... Args>
    std::optional<Row> SelectOne(const std::string& source, const Args&... args) {
        std::vector<Row> rows = Select<Row>(source + " LIMIT 1", args...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    // Inserts a row whose `id` is 0 and gives it its id; otherwise updates the row of that id.
    template <class Row>
    void Save(const std::string& table, Row& row) {
        static const std::string names = ListColumns<Row>(false, "{}");
        static const std::string marks = ListColumns<Row>(false, "?");
        const bool isNew = row.id == 0;
        Statement statement(Prepare(isNew ? "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")"
                                          : "UPDATE " + table + " SET (" + names + ") = (" + marks + ") WHERE id = ?"));
        ForEachColumn<Row>(false, [&](auto column) { statement.Bind(row.*column.pointer); });
        if (!isNew) statement.Bind(row.id);
        statement.Step();
        if (isNew) row.id = static_cast<decltype(row.id)>(LastInsertedId());
    }

    // Updates the row of that id in the columns where it differs from `before`, the row as it was read: an index of a
    // column left as it was is not written again.
    template <class Row>
    void Update(const std::string& table, const Row& row, const Row& before) {
        std::string changed;
        ForEachColumn<Row>(false, [&](auto column) {
            if (row.*column.pointer == before.*column.pointer) return;
            changed += (changed.empty() ? "" : ", ") + std::string(column.name) + " = ?";
        });
        if (changed.empty()) return;
        Statement statement(Prepare("UPDATE " + table + " SET " + changed + " WHERE id = ?"));
        ForEachColumn<Row>(false, [&](auto column) {
            if (!(row.*column.pointer == before.*column.pointer)) statement.Bind(row.*column.pointer);
        });
        statement.Bind(row.id);
        statement.Step();
    }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    template <class Row, class Visit>
    static void ForEachColumn(bool withId, Visit visit) {
        boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto column) {
            if (withId || std::string_view(column.name) != "id") visit(column);
        });
    }

    // One `item` for each column, separated by commas; the item "{}" stands for the column's name.
    template <class Row>
    static std::string ListColumns(bool withId, std::string_view item) {
        std::string list;
        ForEachColumn<Row>(withId, [&](auto column) {
            if (!list.empty()) list += ", ";
            list += item == "{}" ? column.name : item;
        });
        return list;
    }

    sqlite3_stmt* Prepare(const std::string& sql);
    std::int64_t LastInsertedId() const;
    [[noreturn]] void Fail() const;

    class Checkpointer;

    std::string name_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> prepared_;
    // Last, so that it stops before the connection closes.
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace tarvexo::server
