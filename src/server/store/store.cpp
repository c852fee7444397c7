#include "server/store/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "server/store/database.h"
#include "server/store/schema.h"

namespace tarvexo::server {

struct RecordRow {
    std::string name;
    std::string json;
    std::optional<std::string> version;
};

BOOST_DESCRIBE_STRUCT(Account, (),
                      (id, uid, inviteCode, registeredAt, lastSeenAt, loginCount, loginDays, lastLoginDay, giftSwitch,
                       credit, usd, cashCard, cashPiece, giftCard, nick, icon, sex, mobile, email, redeemEmail,
                       messagingToken, checkIns, lastCheckInDay, signIns, lastSignInDay, lastVideoTicketAt))
BOOST_DESCRIBE_STRUCT(RecordRow, (), (name, json, version))
BOOST_DESCRIBE_STRUCT(Reminder, (), (type, title, content, startsAt, endsAt, interval))
BOOST_DESCRIBE_STRUCT(ReportedEvent, (), (id, account, time, kind, json))
BOOST_DESCRIBE_STRUCT(CreditChange, (), (id, account, time, source, change, balance))
BOOST_DESCRIBE_STRUCT(Redeem, (), (id, account, kind, time, item, provider, country, currency, amount, cost, email))
BOOST_DESCRIBE_STRUCT(Order, (), (id, account, createdAt, card, amount, cost, email, code, booked, queuedOn))
BOOST_DESCRIBE_STRUCT(Invitation, (),
                      (id, guest, host, time, hostReward, guestEarnings, wakeUpBonus, collected, wokenAt))
BOOST_DESCRIBE_STRUCT(RaffleRound, (), (id, firstTicketAt, revealAt, drawn))
BOOST_DESCRIBE_STRUCT(RaffleEntry, (), (id, round, account, tickets, purchases0, purchases1, purchases2, rank, claimed))
BOOST_DESCRIBE_STRUCT(RankedPlayer, (), (id, inviteCode, nick, icon, score))

namespace {

constexpr int kHistoryLength = 100;
// The record key of the best score, which the client keeps.
constexpr const char* kBestScoreKey = "max_score";
constexpr const char* kInMemory = ":memory:";

// The file holds every player's credential. SQLite gives its side files the permissions of this one.
const std::filesystem::path& CreatePrivately(const std::filesystem::path& file) {
    if (file == kInMemory) return file;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) ::close(descriptor);
    return file;
}

}  // namespace

Store::Store(const std::filesystem::path& file, std::optional<std::chrono::milliseconds> busyWait,
             RankingsRead rankingsRead)
    : file_(file),
      database_(std::make_unique<Database>(CreatePrivately(file), busyWait.value_or(Database::kBusyWait))) {
    EnsureSchema(*database_);
    // The check reads every page too: the two take about as long, side by side.
    if (rankingsRead == RankingsRead::AtOnce) PrepareRankings();
    database_->CheckIntegrity();
    if (file != kInMemory) database_->CheckpointInBackground();
}

Store::~Store() = default;

void Store::Transaction(const std::function<void()>& work) {
    if (inTransaction_) return work();
    inTransaction_ = true;
    try {
        database_->Transaction(work);
    } catch (...) {
        inTransaction_ = false;
        changedScores_.clear();
        throw;
    }
    inTransaction_ = false;
    RerankChanged();
}

void Store::Snapshot(const std::function<void()>& work) {
    if (inTransaction_) return work();
    database_->Snapshot(work);
}

void Store::Rerank(AccountId id, std::optional<RankBy> measure) {
    if (!rankings_.IsBuilt()) return;
    changedScores_.emplace_back(id, measure);
    if (!inTransaction_) RerankChanged();
}

void Store::RerankChanged() {
    // The table of changes names each of them, beside any that another connection committed. A ranking follows it
    // before it answers, so this store's own changes are followed here only now and then, that the table may never
    // drop a change of theirs unseen.
    if (changedScores_.empty()) return;
    unfollowed_ += std::ssize(changedScores_);
    changedScores_.clear();
    if (unfollowed_ < kFollowedEvery) return;
    unfollowed_ = 0;
    rankings_.Follow(*database_);
}

std::vector<Account> Store::Accounts() {
    return database_->Select<Account>("FROM accounts ORDER BY id");
}

Account Store::GetAccount(AccountId id) {
    auto account = database_->SelectOne<Account>("FROM accounts WHERE id = ?", id);
    if (!account) throw std::out_of_range("there is no account " + std::to_string(id));
    return std::move(*account);
}

std::optional<Account> Store::FindByUid(const std::string& uid) {
    return database_->SelectOne<Account>(
        "FROM accounts WHERE uid = ?1 OR id = (SELECT account FROM aliases WHERE uid = ?1)", uid);
}

std::optional<Account> Store::FindByInviteCode(const std::string& code) {
    return database_->SelectOne<Account>("FROM accounts WHERE inviteCode = ?", code);
}

void Store::Save(Account& account) {
    const bool isNew = account.id == 0;
    database_->Save("accounts", account);
    Rerank(account.id, isNew ? std::nullopt : std::optional(RankBy::Credit));
}

void Store::Save(Account& account, const Account& before) {
    if (account.id == 0 || before.id != account.id) return Save(account);
    database_->Update("accounts", account, before);
    Rerank(account.id, RankBy::Credit);
}

void Store::Edit(AccountId id, const std::function<void(Account&)>& change) {
    Transaction([&] {
        Account account = GetAccount(id);
        const Account before = account;
        change(account);
        Save(account, before);
    });
}

void Store::AddAlias(AccountId id, const std::string& uid) {
    database_->Run("INSERT INTO aliases VALUES (?, ?)", uid, id);
}

std::vector<Store::RecordKey> Store::RecordKeysOf(AccountId id) {
    std::vector<RecordKey> keys;
    for (RecordRow& row : database_->Select<RecordRow>("FROM records WHERE account = ? ORDER BY rowid", id)) {
        keys.push_back({std::move(row.name), std::move(row.json), std::move(row.version).value_or("")});
    }
    return keys;
}

Store::RecordKey Store::FindRecordKey(AccountId id, const std::string& key) {
    auto row = database_->SelectOne<RecordRow>("FROM records WHERE account = ? AND name = ?", id, key);
    if (!row) return {key, "", ""};
    return {key, std::move(row->json), std::move(row->version).value_or("")};
}

Json Store::Record(AccountId id) {
    Json record = Json::Object();
    Json::Object& members = record.AsObject();
    // Names are unique within an account, so each is appended without a look-up, which would make this quadratic.
    for (RecordRow& row : database_->Select<RecordRow>("FROM records WHERE account = ? ORDER BY rowid", id)) {
        members.Append(std::move(row.name), Json::Parse(row.json));
    }
    return record;
}

Json Store::RecordValue(AccountId id, const std::string& key) {
    const std::string json = RecordText(id, key);
    return json.empty() ? Json() : Json::Parse(json);
}

std::string Store::RecordText(AccountId id, const std::string& key) {
    return database_->Value<std::string>("SELECT json FROM records WHERE account = ? AND name = ?", id, key);
}

void Store::SetRecordValue(AccountId id, const std::string& key, const Json& value, const std::string& version) {
    database_->Run(
        "INSERT INTO records (account, name, json, version) VALUES (?, ?, ?, nullif(?, '')) "
        "ON CONFLICT DO UPDATE SET json = excluded.json, version = excluded.version",
        id, key, value.Dump(), version);
    if (key == kBestScoreKey) Rerank(id, RankBy::BestScore);
}

std::size_t Store::RecordKeys(AccountId id) {
    return database_->Value<std::size_t>("SELECT count(*) FROM records WHERE account = ?", id);
}

std::size_t Store::RecordBytes(AccountId id) {
    return database_->Value<std::size_t>(
        "SELECT sum(length(CAST(name AS BLOB)) + length(CAST(json AS BLOB))) FROM records WHERE account = ?", id);
}

std::int64_t Store::Counter(AccountId id, const std::string& name, std::optional<Day> day) {
    return database_->Value<std::int64_t>("SELECT value FROM counters WHERE account = ? AND name = ? AND day IS ?", id,
                                          name, day);
}

void Store::AddToCounter(AccountId id, const std::string& name, std::optional<Day> day, std::int64_t amount) {
    database_->Run(
        "INSERT INTO counters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
        "SET value = excluded.value + iif(day IS excluded.day, value, 0), day = excluded.day",
        id, name, day, amount);
}

int Store::CounterCount(AccountId id) {
    return database_->Value<int>("SELECT count(*) FROM counters WHERE account = ?", id);
}

std::vector<Reminder> Store::Reminders(AccountId id) {
    return database_->Select<Reminder>("FROM reminders WHERE account = ? ORDER BY type", id);
}

void Store::SetReminder(AccountId id, const Reminder& reminder) {
    database_->Run("INSERT OR REPLACE INTO reminders VALUES (?, ?, ?, ?, ?, ?, ?)", id, reminder.type, reminder.title,
                   reminder.content, reminder.startsAt, reminder.endsAt, reminder.interval);
}

void Store::ClearReminder(AccountId id, const std::string& type) {
    database_->Run("DELETE FROM reminders WHERE account = ? AND type = ?", id, type);
}

std::vector<ReportedEvent> Store::Events(AccountId id) {
    return database_->Select<ReportedEvent>("FROM events WHERE account = ? ORDER BY id DESC", id);
}

void Store::Add(ReportedEvent event) {
    database_->Save("events", event);
    KeepLatest("events", event.account, kHistoryLength);
}

std::vector<CreditChange> Store::CreditChanges(AccountId id) {
    return database_->Select<CreditChange>("FROM creditChanges WHERE account = ? ORDER BY id DESC", id);
}

void Store::Add(CreditChange change) {
    database_->Save("creditChanges", change);
    KeepLatest("creditChanges", change.account, kHistoryLength);
}

void Store::KeepLatest(const std::string& table, AccountId id, int count) {
    database_->Run("DELETE FROM " + table + " WHERE account = ?1 AND id <= (SELECT id FROM " + table +
                       " WHERE account = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                   id, count);
}

namespace {

// What is known of a change id.
struct NotedChange {
    std::optional<std::string> fingerprint;
    std::optional<std::string> refusal;
};
BOOST_DESCRIBE_STRUCT(NotedChange, (), (fingerprint, refusal))

struct StreamPlace {
    std::string stream;
    std::int64_t place = 0;
};

// The stream and place of an id made by a run of the game; nullopt for an id of another form.
std::optional<StreamPlace> StreamPlaceOf(const std::string& change) {
    constexpr std::size_t kStreamDigits = 32;
    constexpr std::size_t kMaxPlaceDigits = 18;
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (change.size() < kStreamDigits + 2 || change[kStreamDigits] != '-') return std::nullopt;
    std::string stream = change.substr(0, kStreamDigits);
    const std::string place = change.substr(kStreamDigits + 1);
    if (!std::ranges::all_of(stream, isHex) || place.size() > kMaxPlaceDigits || place[0] == '0' ||
        !std::ranges::all_of(place, isDigit)) {
        return std::nullopt;
    }
    return StreamPlace{std::move(stream), std::stoll(place)};
}

std::optional<NotedChange> NotedChangeOf(Database& database, AccountId id, const std::string& change) {
    return database.SelectOne<NotedChange>("FROM appliedChanges WHERE account = ? AND change = ?", id, change);
}

// An account's counts of its streams and of its noted rows, kept in a row so that a rollback restores them.
struct ChangeCounts {
    std::int64_t streams = 0;
    std::int64_t streamRows = 0;
    std::int64_t otherRows = 0;
};
BOOST_DESCRIBE_STRUCT(ChangeCounts, (), (streams, streamRows, otherRows))

ChangeCounts CountsOf(Database& database, AccountId id) {
    return database.SelectOne<ChangeCounts>("FROM changeCounts WHERE account = ?", id).value_or(ChangeCounts{});
}

void SaveCounts(Database& database, AccountId id, const ChangeCounts& counts) {
    database.Run("INSERT OR REPLACE INTO changeCounts (account, streams, streamRows, otherRows) VALUES (?, ?, ?, ?)",
                 id, counts.streams, counts.streamRows, counts.otherRows);
}

std::int64_t RowsChanged(Database& database) {
    return database.Value<std::int64_t>("SELECT changes()");
}

struct NotedPlace {
    std::int64_t place = 0;
};
BOOST_DESCRIBE_STRUCT(NotedPlace, (), (place))

struct StreamRow {
    std::int64_t settled = 0;
    std::int64_t above = 0;
};
BOOST_DESCRIBE_STRUCT(StreamRow, (), (settled, above))

// The most noted places that one change moves its stream's mark over. A longer run of noted places above the mark is
// passed by the stream's next changes, a part each, so that no change pays for a long run at once; the places not yet
// passed stay noted, and are repeats meanwhile as well.
constexpr int kSettledPerChange = 16;

struct Settling {
    std::int64_t mark = 0;
    std::int64_t forgotten = 0;  // rows
};

// Moves the stream's mark over noted places just above it, and over every place up to `closed`, which the device will
// never send, passing at most kSettledPerChange noted places; it reads them in the order of the index, and forgets
// those of them that were applied. `noted`: the places just noted above the mark, which the stream's row counts too.
Settling Settle(Database& database, AccountId id, const std::string& stream, std::int64_t settled, std::int64_t closed,
                std::int64_t noted) {
    Settling settling{.mark = settled};
    std::int64_t passed = 0;
    bool isCut = false;
    for (const NotedPlace& row : database.Select<NotedPlace>(
             "FROM appliedChanges WHERE account = ? AND stream = ? AND place > ? ORDER BY place LIMIT ?", id, stream,
             settled, kSettledPerChange + 1)) {
        if (row.place > std::max(settling.mark, closed) + 1) break;
        if (passed == kSettledPerChange) {
            isCut = row.place <= closed;
            break;
        }
        settling.mark = row.place;
        ++passed;
    }
    // Every noted place up to `closed` was passed, unless the walk was cut short before one of them.
    if (!isCut) settling.mark = std::max(settling.mark, closed);
    if (settling.mark == settled && noted == 0) return settling;
    database.Run("UPDATE changeStreams SET settled = ?, above = above + ? WHERE account = ? AND stream = ?",
                 settling.mark, noted - passed, id, stream);
    if (settling.mark == settled) return settling;
    database.Run(
        "DELETE FROM appliedChanges WHERE account = ? AND stream = ? AND place > ? AND place <= ? AND refusal IS NULL",
        id, stream, settled, settling.mark);
    settling.forgotten = RowsChanged(database);
    return settling;
}

// What a change id's stream, if it has one, says of it before anything is noted.
struct StreamStanding {
    Store::Seen seen = Store::Seen::New;
    // The stream's row, kept or among the dropped streams whose rows are still being forgotten; nullopt for a stream
    // not known.
    std::optional<StreamRow> row;
    bool isDropped = false;
    // The places below it that the device will never send: below the change's floor, and never its own place.
    std::int64_t closed = 0;
};

StreamStanding StandingIn(Database& database, AccountId id, const std::optional<StreamPlace>& streamPlace,
                          std::optional<std::int64_t> floor) {
    if (!streamPlace) return {};
    const std::int64_t place = streamPlace->place;
    StreamStanding standing{.row = database.SelectOne<StreamRow>("FROM changeStreams WHERE account = ? AND stream = ?",
                                                                 id, streamPlace->stream),
                            .closed = std::clamp<std::int64_t>(floor.value_or(0), 1, place) - 1};
    if (!standing.row) {
        standing.row = database.SelectOne<StreamRow>("FROM droppedStreams WHERE account = ? AND stream = ?", id,
                                                     streamPlace->stream);
        standing.isDropped = standing.row.has_value();
    }
    const StreamRow stream = standing.row.value_or(StreamRow{});
    if (place <= stream.settled) {
        standing.seen = Store::Seen::Repeat;
        return standing;
    }
    // The window counts the places that may still come between its foot and the place: each noted place widens it.
    const std::int64_t foot = std::max(stream.settled, standing.closed);
    const std::int64_t widening = std::min<std::int64_t>(stream.above, Store::kAppliedChangesKept);
    if (place > foot + Store::kPlacesAhead + widening) standing.seen = Store::Seen::TooFar;
    return standing;
}

// The most rows of dropped streams that one change forgets.
constexpr int kForgottenPerChange = 32;
// The most dropped streams that one change looks at: those left with no row go as they are found.
constexpr int kDroppedLookedAtPerChange = 4;

// A stream dropped past a bound goes at once from the account's streams, and its rows with the next changes of the
// account (ForgetDropped): they are the truth meanwhile, a repeat and a refusal as before. Rows whose stream is gone
// from the account's streams go the same way.
void Drop(Database& database, AccountId id, ChangeCounts& counts, const std::string& stream) {
    const std::optional<StreamRow> row =
        database.SelectOne<StreamRow>("FROM changeStreams WHERE account = ? AND stream = ?", id, stream);
    const StreamRow kept = row.value_or(StreamRow{});
    database.Run("INSERT INTO droppedStreams (account, stream, settled, above) VALUES (?, ?, ?, ?)", id, stream,
                 kept.settled, kept.above);
    if (!row) return;
    database.Run("DELETE FROM changeStreams WHERE account = ? AND stream = ?", id, stream);
    --counts.streams;
}

bool IsForgetting(Database& database, AccountId id) {
    return database.Value<bool>("SELECT EXISTS (SELECT 1 FROM droppedStreams WHERE account = ?)", id);
}

// Forgets up to kForgottenPerChange rows of the account's dropped streams, each stream's highest places first, so that
// its count of places above its mark stays true; a dropped stream is gone once it has no row left. The rows forgotten.
std::int64_t ForgetDropped(Database& database, AccountId id) {
    std::int64_t forgotten = 0;
    for (int looked = 0; looked < kDroppedLookedAtPerChange && forgotten < kForgottenPerChange; ++looked) {
        const auto stream = database.Value<std::optional<std::string>>(
            "SELECT stream FROM droppedStreams WHERE account = ? LIMIT 1", id);
        if (!stream) break;
        const std::int64_t wanted = kForgottenPerChange - forgotten;
        database.Run(
            "DELETE FROM appliedChanges WHERE id IN (SELECT id FROM appliedChanges WHERE account = ? AND stream = ?"
            " ORDER BY place DESC LIMIT ?)",
            id, *stream, wanted);
        const std::int64_t rows = RowsChanged(database);
        forgotten += rows;
        if (rows < wanted) {
            database.Run("DELETE FROM droppedStreams WHERE account = ? AND stream = ?", id, *stream);
        } else {
            database.Run("UPDATE droppedStreams SET above = max(above - ?, 0) WHERE account = ? AND stream = ?", rows,
                         id, *stream);
        }
    }
    return forgotten;
}

// Past a bound, streams are dropped whole, all but `keep`: past the bound of rows the one with the oldest row, since a
// stream whose mark has passed all its places holds no row to free, and past the bound of streams the oldest. A
// dropped stream's rows still count until they are forgotten, a part with each change, and no other is dropped for
// rows meanwhile. The oldest ids of other forms go by themselves.
void KeepWithinBounds(Database& database, AccountId id, ChangeCounts& counts, const std::optional<std::string>& keep) {
    const auto oldestStream = [&] {
        return database.Value<std::optional<std::string>>(
            "SELECT stream FROM changeStreams WHERE account = ? AND stream IS NOT ? ORDER BY id LIMIT 1", id, keep);
    };
    // One stream a change: each change notes one row at most, and the dropped stream's rows go with the next ones.
    if (counts.streamRows > Store::kAppliedChangesKept && !IsForgetting(database, id)) {
        // By index, in one step: the oldest place is looked at alone, and when it is of the stream being noted, which
        // may hold many refusals, the oldest stream goes instead.
        std::optional<std::string> oldest = database.Value<std::optional<std::string>>(
            "SELECT stream FROM appliedChanges WHERE account = ? AND stream IS NOT NULL ORDER BY id LIMIT 1", id);
        if (!oldest || oldest == keep) oldest = oldestStream();
        if (oldest) Drop(database, id, counts, *oldest);
    }
    while (counts.streams > Store::kChangeStreamsKept) {
        const std::optional<std::string> oldest = oldestStream();
        if (!oldest) break;
        Drop(database, id, counts, *oldest);
    }
    counts.streamRows -= ForgetDropped(database, id);
    if (counts.otherRows > Store::kAppliedChangesKept) {
        database.Run(
            "DELETE FROM appliedChanges WHERE id IN (SELECT id FROM appliedChanges WHERE account = ? AND stream IS NULL"
            " ORDER BY id LIMIT ?)",
            id, counts.otherRows - Store::kAppliedChangesKept);
        counts.otherRows -= RowsChanged(database);
    }
}

// Notes a change that is neither noted nor settled, applied when `refusal` is empty. `standing` is what its stream
// said of it.
void Note(Database& database, AccountId id, const std::string& change, const std::optional<StreamPlace>& streamPlace,
          const StreamStanding& standing, const std::optional<std::string>& fingerprint,
          const std::optional<std::string>& refusal, Timestamp time) {
    std::optional<std::string> stream;
    std::optional<std::int64_t> place;
    if (streamPlace) {
        stream = streamPlace->stream;
        place = streamPlace->place;
    }
    database.Run(
        "INSERT INTO appliedChanges (account, change, time, fingerprint, stream, place, refusal)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        id, change, time, fingerprint, stream, place, refusal);
    ChangeCounts counts = CountsOf(database, id);
    if (streamPlace) {
        ++counts.streamRows;
        const StreamRow row = standing.row.value_or(StreamRow{});
        const bool isKept = standing.row && !standing.isDropped;
        if (!isKept) {
            // A dropped stream comes back with the rows that it still has, which the account's count holds.
            if (standing.isDropped) {
                database.Run("DELETE FROM droppedStreams WHERE account = ? AND stream = ?", id, *stream);
            }
            database.Run("INSERT INTO changeStreams (account, stream, settled, above) VALUES (?, ?, ?, ?)", id, *stream,
                         row.settled, row.above + 1);
            ++counts.streams;
        }
        // A mark that has yet to pass a long run moves on with each place, wherever it lies.
        counts.streamRows -= Settle(database, id, *stream, row.settled, standing.closed, isKept ? 1 : 0).forgotten;
    } else {
        ++counts.otherRows;
    }
    KeepWithinBounds(database, id, counts, stream);
    SaveCounts(database, id, counts);
}

}  // namespace

Store::Seen Store::MarkApplied(AccountId id, const std::string& change, const std::string& fingerprint, Timestamp time,
                               std::optional<std::int64_t> floor) {
    const std::optional<StreamPlace> streamPlace = StreamPlaceOf(change);
    Seen seen = Seen::New;
    Transaction([&] {
        if (const auto noted = NotedChangeOf(*database_, id, change)) {
            // Ids noted before fingerprints were kept have none, and count as the same request.
            const bool same = streamPlace || !noted->fingerprint || *noted->fingerprint == fingerprint;
            seen = noted->refusal ? Seen::Refused : same ? Seen::Repeat : Seen::Conflict;
            return;
        }
        const StreamStanding standing = StandingIn(*database_, id, streamPlace, floor);
        seen = standing.seen;
        if (seen == Seen::New) Note(*database_, id, change, streamPlace, standing, fingerprint, std::nullopt, time);
    });
    return seen;
}

void Store::MarkRefused(AccountId id, const std::string& change, const std::string& err, Timestamp time,
                        std::optional<std::int64_t> floor) {
    const std::optional<StreamPlace> streamPlace = StreamPlaceOf(change);
    Transaction([&] {
        if (NotedChangeOf(*database_, id, change)) return;
        const StreamStanding standing = StandingIn(*database_, id, streamPlace, floor);
        if (standing.seen == Seen::New) Note(*database_, id, change, streamPlace, standing, std::nullopt, err, time);
    });
}

std::optional<std::string> Store::RefusalOf(AccountId id, const std::string& change) {
    return database_->Value<std::optional<std::string>>(
        "SELECT refusal FROM appliedChanges WHERE account = ? AND change = ?", id, change);
}

int Store::ChangeStreamCount(AccountId id) {
    return database_->Value<int>("SELECT count(*) FROM changeStreams WHERE account = ?", id);
}

std::optional<Store::DueDebit> Store::DueDebitOf(AccountId id) {
    const auto change =
        database_->Value<std::optional<std::string>>("SELECT change FROM dueDebits WHERE account = ?", id);
    if (!change) return std::nullopt;
    return DueDebit{*change, database_->Value<std::int64_t>("SELECT steps FROM dueDebits WHERE account = ?", id)};
}

void Store::SetDueDebit(AccountId id, const std::optional<DueDebit>& debit) {
    if (!debit) return database_->Run("DELETE FROM dueDebits WHERE account = ?", id);
    database_->Run("INSERT OR REPLACE INTO dueDebits (account, change, steps) VALUES (?, ?, ?)", id, debit->change,
                   debit->steps);
}

int Store::AppliedChangeCount(AccountId id) {
    return database_->Value<int>("SELECT count(*) FROM appliedChanges WHERE account = ?", id);
}

std::vector<Redeem> Store::Redeems(AccountId id, const std::string& kind, int count) {
    return database_->Select<Redeem>("FROM redeems WHERE account = ? AND kind = ? ORDER BY id DESC LIMIT ?", id, kind,
                                     count);
}

std::optional<Redeem> Store::FindRedeem(AccountId id, const std::string& kind, int item) {
    return database_->SelectOne<Redeem>("FROM redeems WHERE account = ? AND kind = ? AND item = ?", id, kind, item);
}

int Store::RedeemCount(AccountId id) {
    return database_->Value<int>("SELECT count(*) FROM redeems WHERE account = ?", id);
}

void Store::Save(Redeem& redeem) {
    const bool isNew = redeem.id == 0;
    database_->Save("redeems", redeem);
    if (!isNew || redeem.kind == Redeem::kCashCard) return;
    database_->Run(
        "DELETE FROM redeems WHERE account = ?1 AND kind = ?2 AND id <= (SELECT id FROM redeems WHERE account = ?1 "
        "AND kind = ?2 ORDER BY id DESC LIMIT 1 OFFSET ?3)",
        redeem.account, redeem.kind, kRedeemsKept);
}

std::vector<Order> Store::LatestOrders(AccountId id, int count) {
    return database_->Select<Order>(
        "FROM (SELECT * FROM orders WHERE account = ? ORDER BY id DESC LIMIT ?) ORDER BY id", id, count);
}

std::vector<Order> Store::OrdersAmong(AccountId id, const std::vector<int>& ids) {
    std::string list = "[";
    for (const int order : ids) list += (list.size() > 1 ? "," : "") + std::to_string(order);
    return database_->Select<Order>(
        "FROM orders WHERE account = ? AND id IN (SELECT value FROM json_each(?)) ORDER BY id", id, list + "]");
}

std::vector<Order> Store::UnbookedOrders(AccountId id, int count) {
    return database_->Select<Order>("FROM orders WHERE account = ? AND NOT booked ORDER BY id LIMIT ?", id, count);
}

int Store::FreeOrderCount(AccountId id, int card) {
    return database_->Value<int>("SELECT count(*) FROM orders WHERE account = ? AND cost = 0 AND card = ?", id, card);
}

int Store::OrderCount(AccountId id) {
    return database_->Value<int>("SELECT count(*) FROM orders WHERE account = ?", id);
}

void Store::Save(Order& order) {
    const bool isNew = order.id == 0;
    database_->Save("orders", order);
    if (!isNew || order.cost == 0) return;
    database_->Run(
        "DELETE FROM orders WHERE account = ?1 AND cost != 0 AND id <= (SELECT id FROM orders WHERE account = ?1 "
        "AND cost != 0 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        order.account, kOrdersKept);
}

std::optional<Invitation> Store::InvitationOfGuest(AccountId guest) {
    return database_->SelectOne<Invitation>("FROM invitations WHERE guest = ?", guest);
}

std::vector<Invitation> Store::InvitationsByHost(AccountId host) {
    return database_->Select<Invitation>("FROM invitations WHERE host = ? ORDER BY id", host);
}

void Store::Save(Invitation& invitation) {
    database_->Save("invitations", invitation);
    Rerank(invitation.host, RankBy::Commission);
}

std::optional<RaffleRound> Store::LatestRaffleRound() {
    return database_->SelectOne<RaffleRound>("FROM raffleRounds ORDER BY id DESC");
}

RaffleRound Store::GetRaffleRound(int id) {
    return database_->SelectOne<RaffleRound>("FROM raffleRounds WHERE id = ?", id).value();
}

void Store::Save(RaffleRound& round) {
    database_->Save("raffleRounds", round);
}

std::vector<RaffleEntry> Store::RaffleEntries(int round) {
    return database_->Select<RaffleEntry>("FROM raffleEntries WHERE round = ? ORDER BY id", round);
}

std::optional<RaffleEntry> Store::FindRaffleEntry(int round, AccountId id) {
    return database_->SelectOne<RaffleEntry>("FROM raffleEntries WHERE round = ? AND account = ?", round, id);
}

int Store::RaffleTicketsSold(int round) {
    return database_->Value<int>("SELECT sum(tickets) FROM raffleEntries WHERE round = ?", round);
}

std::optional<RaffleEntry> Store::OldestUnclaimedPrize(AccountId id) {
    return database_->SelectOne<RaffleEntry>(
        "FROM raffleEntries WHERE account = ? AND rank > 0 AND NOT claimed ORDER BY id", id);
}

std::vector<RaffleEntry> Store::RaffleWinners(int limit) {
    return database_->Select<RaffleEntry>("FROM raffleEntries WHERE rank = 1 ORDER BY round DESC LIMIT ?", limit);
}

void Store::Save(RaffleEntry& entry) {
    database_->Save("raffleEntries", entry);
}

void Store::AwaitRankings() {
    if (inTransaction_) return;
    rankings_.Await();
    if (rankings_.IsBuilt()) rankings_.Follow(*database_);
    if (rankings_.IsBuilt()) return;
    PrepareRankings();
    rankings_.Await();
}

const RankIndex& Store::RankingOf(RankBy measure) {
    rankings_.Await();
    // Another connection's changes, and this store's own since the reading began; this transaction's own are followed
    // once it is committed.
    if (rankings_.IsBuilt() && changedScores_.empty()) {
        rankings_.Follow(*database_);
        unfollowed_ = 0;
    }
    if (!rankings_.IsBuilt()) rankings_.Build(*database_);
    return rankings_.Of(measure);
}

void Store::PrepareRankings() {
    if (rankings_.IsBuilt()) return;
    if (file_ == kInMemory) return rankings_.Build(*database_);
    rankings_.BuildInBackground(file_, database_->Value<AccountId>("SELECT max(id) FROM accounts"));
}

RankingPage Store::Ranking(RankBy measure, std::size_t length, AccountId player) {
    const RankIndex& index = RankingOf(measure);
    const auto describe = [&](AccountId id, double score) {
        RankedPlayer ranked =
            database_
                ->SelectOne<RankedPlayer>(
                    "FROM (SELECT id, inviteCode, nick, icon, 0 AS score FROM accounts) WHERE id = ?", id)
                .value_or(RankedPlayer{.id = id});
        ranked.score = score;
        return ranked;
    };
    RankingPage page;
    for (const auto& [id, score] : index.Top(length)) page.top.push_back(describe(id, score));
    page.ownPlace = static_cast<int>(index.PlaceOf(player));
    if (page.ownPlace > 0) page.own = describe(player, index.ScoreOf(player));
    return page;
}

}  // namespace tarvexo::server
