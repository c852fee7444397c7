// A game server of the test's own on a database file, diamonds only, with its store open beside it; its database can
// be put back to a backup, as an operator restores one.
#pragma once

#include <filesystem>
#include <optional>

#include "runtime/io/files.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/own_server.h"

namespace tarvexo {

struct RestorableServer {
    RestorableServer() : server(database) {
        server.options.giftSwitch = false;
        server.Start();
        store.emplace(database);
    }

    void TakeBackup() { server::Database(database).Run("VACUUM INTO ?", backup.string()); }

    void Restore() {
        server.Stop();
        store.reset();
        for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + side);
        std::filesystem::copy_file(backup, database);
        server.Start();
        store.emplace(database);
    }

    server::Account Account() { return store->Accounts().at(0); }

    const TempFolder folder;
    const std::filesystem::path database = folder / "server.db";
    const std::filesystem::path backup = folder / "backup.db";
    OwnServer server;
    std::optional<server::Store> store;
};

}  // namespace tarvexo
