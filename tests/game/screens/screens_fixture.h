// The live game at its home screen, for the tests of the common screens.
#pragma once

#include "framework/ui/screen/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/app_fixture.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/tarvex_global.h"
#include "runtime/engine/audio/audio_source.h"
#include "runtime/toolkit/widgets.h"

namespace tarvexo {

class ScreensFixture : public AppFixture {
protected:
    static constexpr const char* kBarDiamonds = "BasicInfoUI/com_Info/text_diamond";
    static constexpr const char* kBarCash = "BasicInfoUI/com_Info/text_cash";

    void StartAtHome() {
        Start();
        GoHome();
        Audio::ClipStarted().Add({this, [this](const AudioClip& clip) { heard_.push_back(clip.Name()); }});
    }

    // A widget of an open screen, by the names that lead to it.
    template <class T = Widget>
    static Handle<T> Find(const std::string& screen, std::initializer_list<const char*> names) {
        Handle<Widget> found = UIMgr::Instance().GetDynamicUI(screen)->baseUI;
        for (const char* name : names) found = found.As<Panel>()->GetChild<Widget>(name);
        return found.As<T>();
    }

    int CountOpen(const std::string& screen) { return static_cast<int>(std::ranges::count(Screens(), screen)); }
    // Since StartAtHome.
    int TimesHeard(const std::string& sound) const { return static_cast<int>(std::ranges::count(heard_, sound)); }

private:
    std::vector<std::string> heard_;
};

}  // namespace tarvexo
