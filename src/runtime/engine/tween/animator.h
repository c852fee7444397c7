// Plays keyframe clips on its object and the objects beneath it (see docs/templates.md). The first clip plays whenever
// the animator is enabled, so re-activating an effect replays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

struct TemplateNode;

class Animator : public Component {
public:
    struct ClipInfo {
        std::string name;
        float seconds = 0.0f;
    };

    static void Describe(FieldList& fields);

    // An unknown name logs a warning and changes nothing.
    void Play(std::string_view clip, float normalizedTime = 0.0f);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // The clip last played, or empty.
    std::string CurrentClip() const;
    // 1 for each pass through the clip.
    float NormalizedTime() const;
    std::vector<ClipInfo> Clips() const;

    void OnEnabled() override;
    void OnFrame() override;

    float speed = 1.0f;
    bool autoPlay = true;
    bool unscaled = false;
    // When a clip that does not loop reaches its end.
    Event<> onEnd;

private:
    struct Clip;
    void ReadContent(const TemplateNode& node);
    void ReadClip(const TemplateNode& node);
    void Finish();

    std::vector<std::shared_ptr<Clip>> clips_;
    std::shared_ptr<Clip> current_;
    double time_ = 0.0;
    bool playing_ = false;
};

}  // namespace tarvexo
