#include "server/store/schema.h"

#include <stdexcept>
#include <string>

#include "server/store/database.h"

namespace tarvexo::server {
namespace {

constexpr int kVersion = 7;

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

// Added in version 5, for the change streams. Version 3 kept a stream's highest place and the ids it applied, the
// latest 1000 of each account; version 4 took that highest place as its settled mark, so a place that version 3 never
// applied below it was answered as applied. The places that version 3 applied are told by its exact ids, which now
// name their stream and place, and each such stream's mark falls to its first place that they do not show applied.
// Where an account's oldest ids may have been dropped (1000 or more rows without a stream, or 20,000 rows in all:
// version 3's and version 4's bounds), the places below a stream's lowest row are taken as applied, as before. Places
// that version 4 applied above version 3's highest and forgot once its mark passed them are noted again as exact rows,
// so that the lower mark does not take them for new. An account's counts of streams and rows are kept in a row of its
// own, which a rolled back transaction restores with everything else.
constexpr const char* kChangeBookkeeping = R"sql(
CREATE TEMP TABLE lossyAccounts AS
    SELECT account FROM appliedChanges GROUP BY account HAVING count(*) >= 20000 OR sum(stream IS NULL) >= 1000;
CREATE TEMP TABLE oldRows AS
    SELECT id FROM appliedChanges
    WHERE stream IS NULL AND length(change) BETWEEN 34 AND 51 AND substr(change, 33, 1) = '-'
        AND substr(change, 1, 32) NOT GLOB '*[^0-9a-f]*' AND substr(change, 34) NOT GLOB '*[^0-9]*'
        AND substr(change, 34, 1) != '0';
UPDATE appliedChanges SET stream = substr(change, 1, 32), place = CAST(substr(change, 34) AS INTEGER)
    WHERE id IN (SELECT id FROM oldRows);

CREATE TEMP TABLE mends AS
    SELECT a.account, a.stream, min(a.place) AS lowest, max(a.place) AS highest, s.settled,
        a.account IN (SELECT account FROM lossyAccounts) AS lossy, 0 AS base, 0 AS walked, 0 AS mark
    FROM appliedChanges a LEFT JOIN changeStreams s ON s.account = a.account AND s.stream = a.stream
    WHERE a.id IN (SELECT id FROM oldRows) GROUP BY a.account, a.stream;
CREATE INDEX temp.mends_by_stream ON mends (account, stream);
-- A mark below version 3's highest was moved by version 4 from a stream it had forgotten: every place up to it is done.
UPDATE mends SET base = iif(settled < highest, max(settled, iif(lossy, lowest - 1, 0)), iif(lossy, lowest - 1, 0));
UPDATE mends SET walked = coalesce((
    SELECT min(a.place) FROM appliedChanges a
    WHERE a.account = mends.account AND a.stream = mends.stream AND a.place > mends.base
        AND NOT EXISTS (SELECT 1 FROM appliedChanges b
                        WHERE b.account = a.account AND b.stream = a.stream AND b.place = a.place + 1)
        AND EXISTS (SELECT 1 FROM appliedChanges c
                    WHERE c.account = mends.account AND c.stream = mends.stream AND c.place = mends.base + 1)), base);
UPDATE mends SET mark = iif(walked >= highest, max(walked, coalesce(settled, 0)), walked);

WITH RECURSIVE done (account, stream, place, last) AS (
    SELECT account, stream, highest + 1, settled FROM mends WHERE mark < settled AND settled > highest
    UNION ALL SELECT account, stream, place + 1, last FROM done WHERE place < last)
INSERT INTO appliedChanges (account, change, time, stream, place)
    SELECT account, stream || '-' || place, unixepoch(), stream, place FROM done WHERE true ON CONFLICT DO NOTHING;
UPDATE changeStreams SET settled = (
    SELECT mark FROM mends WHERE mends.account = changeStreams.account AND mends.stream = changeStreams.stream)
    WHERE EXISTS (SELECT 1 FROM mends WHERE mends.account = changeStreams.account AND mends.stream = changeStreams.stream);
INSERT INTO changeStreams (account, stream, settled) SELECT account, stream, mark FROM mends WHERE settled IS NULL;
DELETE FROM appliedChanges WHERE refusal IS NULL AND place <= (
    SELECT mark FROM mends WHERE mends.account = appliedChanges.account AND mends.stream = appliedChanges.stream);
-- Exact rows whose stream version 4 dropped, without them.
INSERT INTO changeStreams (account, stream, settled)
    SELECT DISTINCT account, stream, 0 FROM appliedChanges a WHERE stream IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM changeStreams s WHERE s.account = a.account AND s.stream = a.stream);
DROP TABLE mends;
DROP TABLE oldRows;
DROP TABLE lossyAccounts;

CREATE INDEX changeStreams_by_age ON changeStreams (account, id);
CREATE INDEX appliedChanges_others_by_age ON appliedChanges (account, id) WHERE stream IS NULL;
CREATE INDEX appliedChanges_places_by_age ON appliedChanges (account, id) WHERE stream IS NOT NULL;
CREATE TABLE changeCounts (
    account INTEGER PRIMARY KEY REFERENCES accounts, streams INTEGER NOT NULL, streamRows INTEGER NOT NULL,
    otherRows INTEGER NOT NULL);
INSERT INTO changeCounts
    SELECT account, sum(streams), sum(streamRows), sum(otherRows) FROM (
        SELECT account, 1 AS streams, 0 AS streamRows, 0 AS otherRows FROM changeStreams
        UNION ALL SELECT account, 0, stream IS NOT NULL, stream IS NULL FROM appliedChanges)
    GROUP BY account;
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

// Added in version 6: how many places of each stream are noted above its mark, by which its window widens.
constexpr const char* kPlacesAbove = R"sql(
ALTER TABLE changeStreams ADD COLUMN above INTEGER NOT NULL DEFAULT 0;
UPDATE changeStreams SET above = (
    SELECT count(*) FROM appliedChanges a WHERE a.account = changeStreams.account AND a.stream = changeStreams.stream
        AND a.place > changeStreams.settled);
)sql";

// Added in version 7: the streams dropped past an account's bounds whose rows are still being forgotten, a part with
// each of the account's changes, so that no one change pays for a long stream at once. Until the last of its rows
// goes, a dropped stream keeps its mark and its count of places above it, and a change in it brings it back.
constexpr const char* kDroppedStreams = R"sql(
CREATE TABLE droppedStreams (
    account INTEGER NOT NULL REFERENCES accounts, stream TEXT NOT NULL, settled INTEGER NOT NULL,
    above INTEGER NOT NULL, PRIMARY KEY (account, stream)) WITHOUT ROWID;
)sql";

}  // namespace

void EnsureSchema(Database& database) {
    // Read first without the write lock, so that opening a current database holds no other connection's write.
    if (database.Value<int>("PRAGMA user_version") == kVersion) return;
    database.Transaction([&] {
        const int version = database.Value<int>("PRAGMA user_version");
        if (version > kVersion) throw std::runtime_error("the database was written by a later version of the server");
        if (version == kVersion) return;
        if (version < 1) database.Script(kTables);
        if (version < 2) database.Script(kAppliedChanges);
        if (version < 3) database.Script(kChangeStreams);
        if (version < 4) database.Script(kSettledPlaces);
        if (version < 5) database.Script(kRecordVersions);
        if (version < 5) database.Script(kChangeBookkeeping);
        if (version < 5) database.Script(kRankChanges);
        if (version < 6) database.Script(kPlacesAbove);
        if (version < 7) database.Script(kDroppedStreams);
        database.Run("PRAGMA user_version = " + std::to_string(kVersion));
    });
}

}  // namespace tarvexo::server
