#include "server/store/schema.h"

#include <stdexcept>
#include <string>

#include "server/store/database.h"

namespace tarvexo::server {
namespace {

constexpr int kVersion = 5;

// Columns are named like the fields of the row structs.
constexpr const char* kTables = R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, inviteCode TEXT NOT NULL UNIQUE,
    registeredAt INTEGER, lastSeenAt INTEGER, loginCount INTEGER, loginDays INTEGER, lastLoginDay INTEGER,
    giftSwitch INTEGER,
    credit INTEGER CHECK (credit >= 0), usd REAL CHECK (usd >= 0), cashCard REAL CHECK (cashCard >= 0),
    cashPiece REAL CHECK (cashPiece >= 0), giftCard REAL CHECK (giftCard >= 0),
    nick TEXT, icon TEXT, sex TEXT, mobile TEXT, email TEXT, redeemEmail TEXT, messagingToken TEXT,
    checkIns INTEGER, lastCheckInDay INTEGER, signIns INTEGER, lastSignInDay INTEGER, lastVideoTicketAt INTEGER);
CREATE TABLE aliases (uid TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts);

CREATE TABLE records (
    account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, json TEXT NOT NULL, UNIQUE (account, name));
CREATE TABLE counters (
    account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, day INTEGER, value INTEGER,
    PRIMARY KEY (account, name));

CREATE TABLE reminders (
    account INTEGER NOT NULL REFERENCES accounts, type TEXT NOT NULL, title TEXT, content TEXT,
    startsAt INTEGER, endsAt INTEGER, interval INTEGER, PRIMARY KEY (account, type));
CREATE TABLE events (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, time INTEGER, kind TEXT, json TEXT);
CREATE INDEX events_by_account ON events (account);
CREATE TABLE creditChanges (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, time INTEGER, source TEXT,
    change INTEGER, balance INTEGER);
CREATE INDEX creditChanges_by_account ON creditChanges (account);

CREATE TABLE redeems (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, kind TEXT, time INTEGER, item INTEGER,
    provider TEXT, country TEXT, currency TEXT, amount REAL, cost REAL, email TEXT);
CREATE INDEX redeems_by_account ON redeems (account, kind);
CREATE TABLE orders (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, createdAt INTEGER, card INTEGER,
    amount REAL, cost REAL, email TEXT, code TEXT, booked INTEGER, queuedOn INTEGER);
CREATE INDEX orders_by_account ON orders (account);

CREATE TABLE invitations (
    id INTEGER PRIMARY KEY, guest INTEGER NOT NULL UNIQUE REFERENCES accounts,
    host INTEGER NOT NULL REFERENCES accounts, time INTEGER, hostReward INTEGER, guestEarnings INTEGER,
    wakeUpBonus INTEGER, collected INTEGER, wokenAt INTEGER);
CREATE INDEX invitations_by_host ON invitations (host);

CREATE TABLE raffleRounds (id INTEGER PRIMARY KEY, firstTicketAt INTEGER, revealAt INTEGER, drawn INTEGER);
CREATE TABLE raffleEntries (
    id INTEGER PRIMARY KEY, round INTEGER NOT NULL REFERENCES raffleRounds,
    account INTEGER NOT NULL REFERENCES accounts, tickets INTEGER, purchases0 INTEGER, purchases1 INTEGER,
    purchases2 INTEGER, rank INTEGER, claimed INTEGER, UNIQUE (round, account));
CREATE INDEX raffleEntries_by_account ON raffleEntries (account);
CREATE INDEX raffleEntries_by_rank ON raffleEntries (rank, round);
)sql";

// Added in version 2: the ids of the balance changes applied, so that a change sent again is applied once.
constexpr const char* kAppliedChanges = R"sql(
CREATE TABLE appliedChanges (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, change TEXT NOT NULL, time INTEGER,
    UNIQUE (account, change));
)sql";

// Added in version 3. A device's id names a stream, drawn at random by one run of the game, and a place in it, so that
// one row of a stream says which of its places are done however long the backlog. What each change asked is kept, to
// tell a repeat from another request under a known id. The whole-balance debit that a cash-out has taken waits under
// its change id.
constexpr const char* kChangeStreams = R"sql(
CREATE TABLE changeStreams (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, stream TEXT NOT NULL,
    highest INTEGER NOT NULL, UNIQUE (account, stream));
ALTER TABLE appliedChanges ADD COLUMN fingerprint TEXT;
CREATE TABLE dueDebits (
    account INTEGER PRIMARY KEY REFERENCES accounts, change TEXT NOT NULL, steps INTEGER NOT NULL);
)sql";

// Added in version 4, as a stream's places may arrive in any order and a place may be refused. `settled`: every place
// of the stream up to it has been applied or refused. The rows of appliedChanges that name a stream hold the places
// above it that were applied or refused, and the refused places below it, which are refused again if sent again.
constexpr const char* kSettledPlaces = R"sql(
ALTER TABLE changeStreams RENAME COLUMN highest TO settled;
ALTER TABLE appliedChanges ADD COLUMN stream TEXT;
ALTER TABLE appliedChanges ADD COLUMN place INTEGER;
ALTER TABLE appliedChanges ADD COLUMN refusal TEXT;
CREATE INDEX appliedChanges_by_place ON appliedChanges (account, stream, place);
)sql";

// Added in version 5: each record key's version, the id of the write that stored it (see RecordWrite); NULL for a key
// stored before versions were kept.
constexpr const char* kRecordVersions = R"sql(
ALTER TABLE records ADD COLUMN version TEXT;
)sql";

// Added with version 5: what the rankings in memory follow (see Rankings). Every write to what a score is made of, by
// whichever connection, notes the account and the measure (0 the best score, which the record key max_score holds,
// 1 credit, 2 commission; NULL for all three) under an id that only grows. The latest 100,000 rows are kept.
constexpr const char* kRankChanges = R"sql(
CREATE TABLE rankChanges (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, measure INTEGER);
CREATE TRIGGER rankChanges_kept AFTER INSERT ON rankChanges WHEN new.id % 1000 = 0 BEGIN
    DELETE FROM rankChanges WHERE id <= new.id - 100000; END;
CREATE TRIGGER accounts_added_ranked AFTER INSERT ON accounts BEGIN
    INSERT INTO rankChanges (account) VALUES (new.id); END;
CREATE TRIGGER accounts_removed_ranked AFTER DELETE ON accounts BEGIN
    INSERT INTO rankChanges (account) VALUES (old.id); END;
CREATE TRIGGER accounts_credit_ranked AFTER UPDATE OF credit ON accounts WHEN new.credit IS NOT old.credit BEGIN
    INSERT INTO rankChanges (account, measure) VALUES (new.id, 1); END;
CREATE TRIGGER records_added_ranked AFTER INSERT ON records WHEN new.name = 'max_score' BEGIN
    INSERT INTO rankChanges (account, measure) VALUES (new.account, 0); END;
CREATE TRIGGER records_removed_ranked AFTER DELETE ON records WHEN old.name = 'max_score' BEGIN
    INSERT INTO rankChanges (account, measure) VALUES (old.account, 0); END;
CREATE TRIGGER records_changed_ranked AFTER UPDATE OF account, name, json ON records
    WHEN 'max_score' IN (old.name, new.name)
        AND (old.json IS NOT new.json OR old.name IS NOT new.name OR old.account IS NOT new.account) BEGIN
    INSERT INTO rankChanges (account, measure) SELECT old.account, 0 UNION SELECT new.account, 0; END;
CREATE TRIGGER invitations_added_ranked AFTER INSERT ON invitations BEGIN
    INSERT INTO rankChanges (account, measure) VALUES (new.host, 2); END;
CREATE TRIGGER invitations_removed_ranked AFTER DELETE ON invitations BEGIN
    INSERT INTO rankChanges (account, measure) VALUES (old.host, 2); END;
CREATE TRIGGER invitations_changed_ranked AFTER UPDATE OF host, collected ON invitations
    WHEN old.host IS NOT new.host OR old.collected IS NOT new.collected BEGIN
    INSERT INTO rankChanges (account, measure) SELECT old.host, 2 UNION SELECT new.host, 2; END;
)sql";

}  // namespace

void EnsureSchema(Database& database) {
    database.Transaction([&] {
        const int version = database.Value<int>("PRAGMA user_version");
        if (version > kVersion) throw std::runtime_error("the database was written by a later version of the server");
        if (version == kVersion) return;
        if (version < 1) database.Script(kTables);
        if (version < 2) database.Script(kAppliedChanges);
        if (version < 3) database.Script(kChangeStreams);
        if (version < 4) database.Script(kSettledPlaces);
        if (version < 5) database.Script(kRecordVersions);
        if (version < 5) database.Script(kRankChanges);
        database.Run("PRAGMA user_version = " + std::to_string(kVersion));
    });
}

}  // namespace tarvexo::server
