// Where the programs find their data: the checkout and the build folder that they were built from.
#pragma once

#include <filesystem>

namespace tarvexo {

std::filesystem::path SourceDir();
// assets/ of the checkout.
std::filesystem::path AssetDir();
// What the build makes from assets/: the sounds and the table bundle.
std::filesystem::path BuiltAssetDir();
// The folder of the built programs.
std::filesystem::path ProgramDir();

}  // namespace tarvexo
