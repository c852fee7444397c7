// A window that another program destroyed (a window manager's kill, `xdotool windowclose`) ends the game as a close
// does. X tells of it in an event, but SDL goes on using the window until then, and Xlib's own handler ends the process
// at the first error that this causes. Apart from the window, so that X's names stay out of the engine's.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace tarvexo::LostWindow {

// Only a window on X is watched; for another this does nothing. Once for the run's window.
void Watch(SDL_Window* window);
// Each SDL_SYSWMEVENT.
void Hear(const SDL_Event& event);
// Whether the watched window is gone.
bool IsLost();
// SDL_DestroyWindow, and then waits for what X says of it, while an error that a lost window brings is still taken for
// the loss: SDL puts Xlib's own handler back as it quits.
void Destroy(SDL_Window* window);

}  // namespace tarvexo::LostWindow
