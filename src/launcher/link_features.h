// Connects the lower layers to the features above them, which they may not include.
#pragma once

namespace tarvexo {

// Once, before the application starts. The links look their targets up when used, so they hold across restarts.
void LinkFeatures();

}  // namespace tarvexo
