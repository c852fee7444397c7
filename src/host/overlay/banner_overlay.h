// The desktop's banner: in place of an advertisement, a strip that says that the prizes are play money. It takes no
// input, and steps aside for as long as a text, control or picture of a screen lies beneath it or a toast over it.
//
// The bottom banner is no advertisement, so once the game has first asked for it, it stays: a game asks for its
// advertisement only when its home screen is first built and hides it at each game, and the notice would otherwise be
// gone from the first game on. Where the game hid the advertisement for something of its own, the notice steps aside
// for that by itself.
#pragma once

#include <string>
#include <utility>

#include "host/overlay/toast_overlay.h"
#include "runtime/engine/overlay.h"

namespace tarvexo::host {

class BannerOverlay final : public Overlay {
public:
    enum class Hiding { OnRequest, Never };

    BannerOverlay(int order, std::string name, Rect area, const ToastOverlay& toasts, Hiding hiding)
        : Overlay(order), name_(std::move(name)), area_(area), toasts_(toasts), hiding_(hiding) {}

    void SetWanted(bool wanted);

    bool IsShown() const override { return wanted_ && hasRoom_ && !(toasts_.IsShown() && toasts_.Covers(Box())); }
    void Advance() override;
    void Draw(Painter& painter) override;
    void Inspect(Inspection& inspection) override;

private:
    bool HidesSomething() const;
    Rect Box() const;

    std::string name_;
    Rect area_;
    const ToastOverlay& toasts_;
    Hiding hiding_;
    bool wanted_ = false;
    bool hasRoom_ = false;
    double nextCheck_ = 0;
};

}  // namespace tarvexo::host
