/*
 * Forwards the public network calls to the single NetworkHub instance, which holds their state.
 * The wire observer alone is kept here, as a plain variable without a lock; ObserveWire replaces
 * it and ReportWire calls it.
 */
#include "runtime/io/network.h"

#include <utility>

#include "runtime/io/detail/network_hub.h"

namespace tarvexo::Network {
namespace {

using detail::NetworkHub;

WireObserver wireObserver;

}  // namespace

void Poll() {
    NetworkHub::Instance().Deliver();
}

bool Settle(std::chrono::milliseconds limit) {
    return NetworkHub::Instance().Settle(limit);
}

void ExpectUnaskedFrames() {
    NetworkHub::Instance().ExpectUnaskedFrames();
}

void SetOnline(bool online) {
    NetworkHub::Instance().SetOnline(online);
}

bool IsOnline() {
    return NetworkHub::Instance().IsOnline();
}

void TrustCertificateFile(std::string path) {
    NetworkHub::Instance().SetTrustedFile(std::move(path));
}

std::string TrustedCertificateFile() {
    return NetworkHub::Instance().TrustedFile();
}

void ObserveWire(WireObserver observer) {
    wireObserver = std::move(observer);
}

void ReportWire(Direction direction, std::string_view envelope) {
    // Calling an empty std::function would throw, so reports are dropped while no observer is set.
    if (wireObserver) wireObserver(direction, envelope);
}

}  // namespace tarvexo::Network
