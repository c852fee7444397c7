// Facts about the machine and the few things the game may ask of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

enum class DevicePlatform { MacEditor, MacPlayer, WindowsPlayer, WindowsEditor, Ios, Android, Linux, WebGl };
enum class Reachability { None = 0, CarrierData = 1, LocalNetwork = 2 };

struct DeviceFacts {
    std::string operatingSystem;
    std::string model;
    std::string name;
    std::string type;
    std::string language;  // such as "en"
    std::string country;   // such as "US"
    std::string processorType;
    int processorCount = 1;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
    int graphicsType = 0;
    int graphicsId = 0;
    int graphicsVendorId = 0;
    int graphicsMemoryMegabytes = 0;
    bool supportsInstancing = false;
};

// Of this process, in bytes.
struct MemoryUse {
    std::int64_t reserved = 0;
    std::int64_t allocated = 0;
    std::int64_t heapReserved = 0;
    std::int64_t heapUsed = 0;
};

struct Device {
    // The desktop plays the part of a phone, so that the back and home keys work.
    static constexpr DevicePlatform kPlatform = DevicePlatform::Android;
    static constexpr bool kIsMobile = true;
    static constexpr bool kIsEditor = false;
    static constexpr std::string_view kEngineVersion = "1.0";

    static const DeviceFacts& Facts();
    // 32 random hex digits, made once for each data folder.
    static std::string UniqueId();
    static MemoryUse Memory();
    // 0 to 1, or -1 without a battery.
    static float BatteryLevel();
    // "Discharging", "Charging", "Full" or "Unknown".
    static std::string_view BatteryStatus();
    // Of the network interfaces, loopback aside, as 12 upper-case hex digits each.
    static std::vector<std::string> HardwareAddresses();

    // Any thread. The host switches it.
    static Reachability NetworkReachability();
    static void SetNetworkReachability(Reachability reachability);

    // The folder that the game may write to, and the read-only folders that it shipped with.
    static std::filesystem::path PersistentFolder();
    static std::filesystem::path StreamingFolder();
    static std::filesystem::path InstallFolder();

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);

    // Opens an http or https address with the opener program, never through a shell; anything else is refused with a
    // warning. False when the address was refused or the opener could not start. The program is started by the
    // current UrlOpener, and refused without one. Without a window and an opener of its own, the address is only
    // announced. A caller that gives `onFailed` hears there, on the main thread and in place of UrlFailed, that the
    // address did not open, whether at once or when the opener ends.
    static bool OpenUrl(std::string_view url, Action onFailed = {});
    static Event<const std::string&>& UrlOpened();
    // On the main thread, for each address that was refused or that the opener could not open: a missing program, or
    // one that says it failed, as the desktop's opener does when no browser is set up.
    static Event<const std::string&>& UrlFailed();
    // Any thread: logs why, and tells the caller of the open that `ticket` names, else UrlFailed, in the next frame.
    static void ReportUnopened(const std::string& address, const std::string& reason, std::uint64_t ticket = 0);
    // Any thread: the open that `ticket` names went well, so its caller will not hear of it.
    static void ReportOpened(std::uint64_t ticket);
    // The program and its first arguments; the address comes last. Until this is called: the desktop's own opener in
    // a window, none without.
    static void SetUrlOpener(std::vector<std::string> command);

    // A desktop cannot shake; whoever wants to show it listens.
    static void Vibrate();
    static Event<>& Vibrated();

    // For the frame loop.
    static void Reset();
};

}  // namespace tarvexo
