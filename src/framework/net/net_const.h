// Whether there is a network, and the addresses that depend on the channel type.
#pragma once

#include <atomic>
#include <bit>
#include <string>

namespace tarvexo {

struct NetConst {
    // Sets the last three addresses from AppConst's channel type, so AppConst::AfterInit must have run.
    static void AfterInit();

    static constexpr bool IsLittleEndian = std::endian::native == std::endian::little;

    // The host's network callback writes it, from any thread.
    static inline std::atomic<bool> IsNetAvailable = true;

    // The game's entry function sets these two.
    static inline std::string WebSocketReleaseUrl;
    static inline std::string WebSocketTestUrl;

    static inline std::string WebSocketUrl;
    // What the game's connections present to its own embedded server, which asks it of every client; empty otherwise.
    static inline std::string ServerAccessKey;
    static inline std::string AssetsWebUrl;
    static inline std::string LoginWebUrl;
};

}  // namespace tarvexo
