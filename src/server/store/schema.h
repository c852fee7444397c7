// The tables of the server's database.
#pragma once

namespace tarvexo::server {

class Database;

// Creates them in an empty database. Throws for a database of a later version.
void EnsureSchema(Database& database);

}  // namespace tarvexo::server
