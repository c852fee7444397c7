/*
 * Answers questions about the machine from SDL, the C library and the system's /proc and /sys
 * files, falling back to neutral values where a source has none. What the game or its host can
 * change lives in one shared state, which Reset puts back. Opening an address is the one lengthy
 * path: OpenUrl files the caller's handler under a ticket, the ticket travels with the launch, and
 * a report of success or failure posted to the main thread removes the handler, calling it on
 * failure.
 */
#include "runtime/engine/device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "runtime/engine/engine.h"
#include "runtime/engine/log.h"
#include "runtime/engine/main_thread.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/url_opener.h"
#include "runtime/io/asset_paths.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/text.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::string_view kIdFile = "device_id";
// As it reads once the colons are gone. Its length of 12 also tells a usable address from other
// kinds.
constexpr std::string_view kLoopbackAddress = "000000000000";
constexpr const char* kDesktopOpener = "xdg-open";

struct DeviceState {
    // Atomic because any thread may ask; the other members have no such protection.
    std::atomic<Reachability> reachability = Reachability::LocalNetwork;
    std::string clipboard;
    Event<const std::string&> urlOpened;
    Event<const std::string&> urlFailed;
    // The callers that await an opener's end, by the ticket that it was given; read and written on the main thread.
    std::map<std::uint64_t, Action> unopenedHandlers;
    // Counts up before use, so the first ticket is 1 and 0 can mean that no handler waits.
    std::uint64_t lastTicket = 0;
    // Unset means the default for the situation, while an empty command means no opener at all,
    // even in a window.
    std::optional<std::vector<std::string>> urlOpener;
    Event<> vibrated;
};

DeviceState& State() {
    return ProcessWide<DeviceState>();
}

// Guards both Engine::Instance and the SDL calls that depend on a window.
bool HasWindow() {
    return Engine::Exists() && Engine::Instance().Window() != nullptr;
}

// Takes the first line with that prefix, so the first processor speaks for all of them. Gives an
// empty text if there is none.
std::string ProcessorFact(std::string_view name) {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        if (line.starts_with(name)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    }
    return {};
}

void ReadLocale(DeviceFacts& facts) {
    const char* variable = std::getenv("LANG");
    const std::string locale = variable ? variable : "";
    // "de_AT.UTF-8" gives "de" and "AT"; "C", "C.UTF-8" or an unset variable gives "en" and "US".
    const bool isRegional = locale.size() >= 5 && locale[2] == '_';
    facts.language = isRegional ? locale.substr(0, 2) : "en";
    facts.country = isRegional ? locale.substr(3, 2) : "US";
}

DeviceFacts GatherFacts() {
    utsname system{};
    uname(&system);
    DeviceFacts facts{
        .operatingSystem = std::string(system.sysname) + " " + system.release,
        .model = std::string("Desktop ") + system.machine,
        .name = system.nodename,
        .type = "Desktop",
        .processorType = ProcessorFact("model name"),
        .processorCount = SDL_GetCPUCount(),
        .processorMegahertz = static_cast<int>(ParseFloat(ProcessorFact("cpu MHz")).value_or(0)),
        .memoryMegabytes = SDL_GetSystemRAM(),
        .graphicsName = "Software renderer",
        .graphicsVendor = "Tarvexo",
        .graphicsVersion = std::string(Device::kEngineVersion),
    };
    ReadLocale(facts);
    return facts;
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    // Refuses spaces, tabs, line breaks and other control characters. The unsigned type keeps
    // bytes above 127 from counting as negative and being refused too.
    const bool isPlain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    return isPlain && (lower.starts_with("http://") || lower.starts_with("https://"));
}

}  // namespace

const DeviceFacts& Device::Facts() {
    // Gathered on the first call and kept, so a later change of LANG goes unnoticed.
    static const DeviceFacts facts = GatherFacts();
    return facts;
}

std::string Device::UniqueId() {
    const std::filesystem::path file = PersistentFolder() / kIdFile;
    std::string id(Trim(TryReadFile(file).value_or("")));
    // A missing file reads as empty and so gets a new id, as does one of the wrong length. Needs
    // the engine, which knows the folder.
    if (id.size() != 2 * kIdBytes) {
        id = HexEncode(SecureRandomBytes(kIdBytes));
        WriteFileAtomic(file, id);
    }
    return id;
}

MemoryUse Device::Memory() {
    std::int64_t reservedPages = 0;
    std::int64_t residentPages = 0;
    // The first two numbers are the total and resident sizes in pages: 2500 pages of 4096 bytes
    // are 10240000. Both stay 0 if the file cannot be read.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are outside the arena figures, so hblkhd is added to
    // both sums.
    return {reservedPages * pageSize, residentPages * pageSize, static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

float Device::BatteryLevel() {
    // SDL also writes -1 when it cannot tell, so both cases end as -1.
    int percent = -1;
    if (HasWindow()) SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100.0f;
}

std::string_view Device::BatteryStatus() {
    switch (HasWindow() ? SDL_GetPowerInfo(nullptr, nullptr) : SDL_POWERSTATE_UNKNOWN) {
        case SDL_POWERSTATE_ON_BATTERY:
            return "Discharging";
        case SDL_POWERSTATE_CHARGING:
            return "Charging";
        case SDL_POWERSTATE_CHARGED:
            return "Full";
        default:
            return "Unknown";
    }
}

std::vector<std::string> Device::HardwareAddresses() {
    std::vector<std::string> addresses;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& interface : std::filesystem::directory_iterator("/sys/class/net", ignored)) {
        std::string written;
        std::ifstream(interface.path() / "address") >> written;
        const std::string address = ToUpper(ReplaceAll(written, ":", ""));
        if (address.size() == kLoopbackAddress.size() && address != kLoopbackAddress) addresses.push_back(address);
    }
    // Folder order is unspecified; sorting keeps the result steady between calls.
    std::ranges::sort(addresses);
    return addresses;
}

Reachability Device::NetworkReachability() {
    return State().reachability;
}
void Device::SetNetworkReachability(Reachability reachability) {
    State().reachability = reachability;
}

std::filesystem::path Device::PersistentFolder() {
    return Engine::Instance().Options().dataFolder;
}
std::filesystem::path Device::StreamingFolder() {
    const auto& extraRoots = Engine::Instance().Options().assetRoots;
    return extraRoots.empty() ? BuiltAssetDir() : extraRoots.front();
}
std::filesystem::path Device::InstallFolder() {
    return AssetDir();
}

std::string Device::Clipboard() {
    if (!HasWindow()) return State().clipboard;
    // SDL hands over memory that must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string_view text) {
    State().clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(State().clipboard.c_str());
}

bool Device::OpenUrl(std::string_view url, Action onFailed) {
    const std::string address(url);
    const std::uint64_t ticket = onFailed ? ++State().lastTicket : 0;
    // Filed before anything can fail, so that even an immediate refusal finds its handler. This
    // touches the map, so call OpenUrl on the main thread.
    if (onFailed) State().unopenedHandlers.emplace(ticket, std::move(onFailed));
    if (!IsWebAddress(address)) {
        ReportUnopened(address, "only http and https addresses are opened", ticket);
        return false;
    }
    // Announced before the launch, so listeners also hear of addresses that then fail to open.
    State().urlOpened(address);
    std::vector<std::string> command =
        State().urlOpener.value_or(HasWindow() ? std::vector<std::string>{kDesktopOpener} : std::vector<std::string>{});
    // Counts as opened: the handler is dropped uncalled.
    if (command.empty()) {
        ReportOpened(ticket);
        return true;
    }
    if (!UrlOpener::Current()) {
        ReportUnopened(address, "nothing here starts an opener", ticket);
        return false;
    }
    command.push_back(address);
    return UrlOpener::Current()->Launch(command, ticket);
}

void Device::ReportUnopened(const std::string& address, const std::string& reason, std::uint64_t ticket) {
    // Captures copies, since it runs after the caller's strings may be gone. Ticket 0, or one
    // already settled, finds no handler and goes to UrlFailed.
    MainThread::Post([address, reason, ticket] {
        Log::Warning(Format("Cannot open {0}: {1}", address, reason));
        const auto handler = State().unopenedHandlers.find(ticket);
        if (handler == State().unopenedHandlers.end()) return State().urlFailed(address);
        // Moved out and erased before the call, because the handler may open another address and
        // so change the map.
        const Action onFailed = std::move(handler->second);
        State().unopenedHandlers.erase(handler);
        if (onFailed) onFailed();
    });
}

void Device::ReportOpened(std::uint64_t ticket) {
    if (ticket != 0) MainThread::Post([ticket] { State().unopenedHandlers.erase(ticket); });
}

Event<const std::string&>& Device::UrlOpened() {
    return State().urlOpened;
}
Event<const std::string&>& Device::UrlFailed() {
    return State().urlFailed;
}
void Device::SetUrlOpener(std::vector<std::string> command) {
    State().urlOpener = std::move(command);
}
void Device::Vibrate() {
    State().vibrated();
}
Event<>& Device::Vibrated() {
    return State().vibrated;
}

// Waiting handlers are dropped uncalled. The ticket count is left alone, so a late report from an
// earlier opener cannot match a new handler.
void Device::Reset() {
    State().reachability = Reachability::LocalNetwork;
    State().clipboard.clear();
    State().urlOpened.Clear();
    State().urlFailed.Clear();
    State().unopenedHandlers.clear();
    State().urlOpener.reset();
    State().vibrated.Clear();
}

}  // namespace tarvexo
