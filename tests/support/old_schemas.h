// What the server's database looked like at earlier versions of its schema, for the tests of its upgrades: scripts
// that take a database of the current version back to an earlier one.
#pragma once

namespace tarvexo {

// Takes a database of the current version back to what an earlier version wrote: 6, 5, or 4, and from 4 to 3.
inline constexpr const char* kBackToVersion6 = R"sql(
DROP TABLE droppedStreams;
PRAGMA user_version = 6;
)sql";
inline constexpr const char* kBackToVersion5 = R"sql(
DROP TABLE droppedStreams;
ALTER TABLE changeStreams DROP COLUMN above;
PRAGMA user_version = 5;
)sql";
inline constexpr const char* kBackToVersion4 = R"sql(
DROP TABLE droppedStreams;
ALTER TABLE changeStreams DROP COLUMN above;
DROP TABLE changeCounts;
DROP INDEX changeStreams_by_age;
DROP INDEX appliedChanges_others_by_age;
DROP INDEX appliedChanges_places_by_age;
ALTER TABLE records DROP COLUMN version;
DROP TABLE rankChanges;
DROP TRIGGER accounts_added_ranked; DROP TRIGGER accounts_removed_ranked; DROP TRIGGER accounts_credit_ranked;
DROP TRIGGER records_added_ranked; DROP TRIGGER records_removed_ranked; DROP TRIGGER records_changed_ranked;
DROP TRIGGER invitations_added_ranked; DROP TRIGGER invitations_removed_ranked; DROP TRIGGER invitations_changed_ranked;
PRAGMA user_version = 4;
)sql";
inline constexpr const char* kBackToVersion3 = R"sql(
DROP INDEX appliedChanges_by_place;
ALTER TABLE appliedChanges DROP COLUMN stream;
ALTER TABLE appliedChanges DROP COLUMN place;
ALTER TABLE appliedChanges DROP COLUMN refusal;
ALTER TABLE changeStreams RENAME COLUMN settled TO highest;
PRAGMA user_version = 3;
)sql";

}  // namespace tarvexo
