/*
 * Keeps the server in an optional: stopping destroys it, and each start builds a new one from the
 * options as they then stand. While stopped, asking for its address or port throws.
 */
#include "support/own_server.h"

#include "support/game_controls.h"

namespace tarvexo {

OwnServer::OwnServer(std::filesystem::path database) {
    options.databaseFile = std::move(database);
    options.clock = [] { return kTestStartTime; };
}

void OwnServer::Start() {
    Stop();
    server_.emplace(options);
    // A later start then asks for this same port.
    options.port = server_->Port();
}

void OwnServer::Start(std::filesystem::path database) {
    options.databaseFile = std::move(database);
    Start();
}

void OwnServer::Stop() {
    server_.reset();
}

std::string OwnServer::Url() const {
    return server_.value().Urls().at(0);
}

std::uint16_t OwnServer::Port() const {
    return server_.value().Port();
}

server::LocalServer* OwnServer::operator->() {
    return &server_.value();
}

}  // namespace tarvexo
