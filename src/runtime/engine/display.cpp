/*
 * Keeps the display wishes in one object, made on first use, that callers read and change in
 * place.
 */
#include "runtime/engine/display.h"

namespace tarvexo {

DisplayPreferences& Display::Preferences() {
    static DisplayPreferences preferences;
    return preferences;
}

void Display::SetResolution(int width, int height, bool fullScreen) {
    Preferences().resolutionWidth = width;
    Preferences().resolutionHeight = height;
    Preferences().fullScreen = fullScreen;
}

}  // namespace tarvexo
