// Answers the application layer's questions about the board.
#pragma once

namespace tarvexo {

// Fills in the board's share of FeatureLinks.
void LinkBoard();

}  // namespace tarvexo
