// A sound from a WAV file. Its samples are read only when a sound device first plays it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/engine/resources/asset.h"

namespace tarvexo {

class AudioClip final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::AudioClip;
    // Gives at most that many bytes from the start of the file.
    using Reader = std::function<std::string(std::size_t limit)>;

    // Throws when the file is not a WAV file.
    AudioClip(std::string path, Reader read);

    AssetKind Kind() const override { return kKind; }
    float Seconds() const { return seconds_; }

private:
    friend class Mixer;
    struct Samples;

    Reader read_;
    float seconds_ = 0.0f;
    std::shared_ptr<Samples> samples_;
};

}  // namespace tarvexo
