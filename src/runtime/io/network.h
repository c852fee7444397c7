// The one place where the network meets the main thread. WebSocket and HTTP traffic runs in the background;
// whatever it has to report waits here until the frame loop calls Poll().
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace tarvexo::Network {

// Runs the callbacks of everything that happened since the last call. If a callback throws, the events behind it
// stay queued for the next call.
void Poll();

// For replayable runs: blocks until pending connects, closes and HTTP requests have ended and the peer has answered
// every frame sent so far, then orders the waiting events by the age of their socket or request. Costs nothing
// when nothing is under way. False if `limit` ran out first.
bool Settle(std::chrono::milliseconds limit = std::chrono::seconds(20));

// Makes the next Settle() ask every open link although nothing was sent on it: for whoever has just had an embedded
// server push a frame or end a connection.
void ExpectUnaskedFrames();

// Simulates losing the network: live links drop, and connects and requests fail until it is back.
void SetOnline(bool online);
bool IsOnline();

// A PEM file of certificates to trust besides the system's; empty for none. Applies to later connects and requests.
void TrustCertificateFile(std::string path);
std::string TrustedCertificateFile();

enum class Direction { Sent, Received };
using WireObserver = std::function<void(Direction, std::string_view envelope)>;

// Shows `observer` every whole message exchanged with the game server, after decryption. Main thread only.
void ObserveWire(WireObserver observer);
void ReportWire(Direction direction, std::string_view envelope);

}  // namespace tarvexo::Network
