#include "server/store/database.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tarvexo::server {
Statement::~Statement() {
    sqlite3_reset(prepared_);
}

void Statement::Bind(double value) {
    Check(sqlite3_bind_double(prepared_, ++parameter_, value));
}

void Statement::Bind(std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    Check(sqlite3_bind_text64(prepared_, ++parameter_, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindInteger(std::int64_t value) {
    Check(sqlite3_bind_int64(prepared_, ++parameter_, value));
}

void Statement::BindNull() {
    Check(sqlite3_bind_null(prepared_, ++parameter_));
}

bool Statement::Step() {
    column_ = 0;
    const int result = sqlite3_step(prepared_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Check(result);
    return false;
}

void Statement::Read(double& value) {
    value = sqlite3_column_double(prepared_, column_++);
}

void Statement::Read(std::string& value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared_, column_));
    value = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared_, column_))) : "";
    ++column_;
}

std::int64_t Statement::ReadInteger() {
    return sqlite3_column_int64(prepared_, column_++);
}

bool Statement::SkipNull() {
    if (sqlite3_column_type(prepared_, column_) != SQLITE_NULL) return false;
    ++column_;
    return true;
}

void Statement::Check(int result) const {
    if (result == SQLITE_OK) return;
    sqlite3* connection = sqlite3_db_handle(prepared_);
    throw std::runtime_error(std::string(sqlite3_db_filename(connection, "main")) + ": " + sqlite3_errmsg(connection) +
                             " in " + sqlite3_sql(prepared_));
}

class Database::Checkpointer {
public:
    explicit Checkpointer(const std::string& file) : thread_([this, file] { Run(file); }) {}
    ~Checkpointer() {
        {
            const std::scoped_lock lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Wake() {
        {
            const std::scoped_lock lock(mutex_);
            due_ = true;
        }
        wake_.notify_one();
    }

private:
    void Run(const std::string& file) {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        const std::unique_ptr<sqlite3, Closer> connection(opened);
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return due_ || stop_; });
            if (stop_) return;
            due_ = false;
            lock.unlock();
            // Passive: it copies what no reader still needs and waits for nobody. What it cannot copy yet waits for
            // the next commit's call.
            if (connection)
                sqlite3_wal_checkpoint_v2(connection.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stop_ = false;
    std::thread thread_;
};

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds busyWait) : name_(file.string()) {
    // Counting the memory in use takes a lock that every connection's every allocation shares, which connections read
    // side by side (the rankings) would wait for. It must be set before the library's first use, once.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
    sqlite3* connection = nullptr;
    // Each connection serves one thread at a time, so it needs no lock of its own.
    const int result = sqlite3_open_v2(name_.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, static_cast<int>(busyWait.count()));
    // It would otherwise come to light only when some request fails, as would damage (CheckIntegrity).
    if (sqlite3_db_readonly(connection, "main") == 1) throw std::runtime_error("cannot write to " + name_);
    // With a write-ahead log, NORMAL hands every commit to the operating system at once: it outlives the process,
    // however that ends, and a power cut can cost the last commits but never the file.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

void Database::CheckpointInBackground() {
    if (checkpointer_) return;
    checkpointer_ = std::make_unique<Checkpointer>(name_);
    // Replaces the checkpoint that the commit itself would make.
    sqlite3_wal_hook(
        connection_.get(),
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            if (pages >= kCheckpointPages) static_cast<Checkpointer*>(checkpointer)->Wake();
            return SQLITE_OK;
        },
        checkpointer_.get());
}

void Database::CheckIntegrity() {
    if (Value<std::string>("PRAGMA quick_check(1)") != "ok") throw std::runtime_error(name_ + " is damaged");
}

void Database::Script(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Database::Transaction(const std::function<void()>& work) {
    if (!sqlite3_get_autocommit(connection_.get())) return work();
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have already rolled back by themselves.
        if (!sqlite3_get_autocommit(connection_.get())) Run("ROLLBACK");
        throw;
    }
}

void Database::Snapshot(const std::function<void()>& work) {
    if (!sqlite3_get_autocommit(connection_.get())) return work();
    Run("BEGIN DEFERRED");
    try {
        work();
    } catch (...) {
        if (!sqlite3_get_autocommit(connection_.get())) Run("ROLLBACK");
        throw;
    }
    Run("COMMIT");
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
    auto& slot = prepared_[sql];
    if (!slot) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
        slot.reset(statement);
    }
    return slot.get();
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::Fail() const {
    throw std::runtime_error(name_ + ": " + sqlite3_errmsg(connection_.get()));
}

}  // namespace tarvexo::server
