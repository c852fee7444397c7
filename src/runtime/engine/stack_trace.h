// The calling thread's stack as text, innermost call first, one a line.
#pragma once

#include <string>

namespace tarvexo {

std::string CurrentStackTrace();

}  // namespace tarvexo
