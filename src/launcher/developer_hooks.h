// Gives the framework's developer components their way into this game.
#pragma once

namespace tarvexo {

void LinkDeveloperComponents();

}  // namespace tarvexo
