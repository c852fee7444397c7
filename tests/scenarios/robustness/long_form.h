// These tests have a short form, which ./check runs, and a long one that environment variables ask for.
#pragma once

#include <cstdlib>
#include <string>

namespace tarvexo {

inline int NumberFromEnvironment(const char* variable, int shortForm) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : shortForm;
}

}  // namespace tarvexo
