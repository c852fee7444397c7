#include "runtime/engine/window/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace tarvexo::LostWindow {
namespace {

Display* display = nullptr;
std::atomic<Window> watched = 0;
std::atomic<bool> isLost = false;
XErrorHandler previous = nullptr;

// Whatever fails on the watched window once it is gone, or fails because it is, is the loss itself: SDL may draw to it
// or ask after it before the event that tells of its end comes.
int OnError(Display* connection, XErrorEvent* error) {
    const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (error->resourceid == watched && (isLost || isGone)) {
        isLost = true;
        return 0;
    }
    return previous ? previous(connection, error) : 0;
}

}  // namespace

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    display = info.info.x11.display;
    watched = info.info.x11.window;
    if (!previous) previous = XSetErrorHandler(&OnError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Hear(const SDL_Event& event) {
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& happened = message.msg.x11.event;
    if (happened.type == DestroyNotify && happened.xdestroywindow.window == watched) isLost = true;
}

bool IsLost() {
    return isLost;
}

void Destroy(SDL_Window* window) {
    SDL_DestroyWindow(window);
    if (display) XSync(display, False);
}

}  // namespace tarvexo::LostWindow
