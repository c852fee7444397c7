/*
 * Opens a library with its functions resolved at once, so an unresolved one fails here, not at a
 * later call.
 */
#include "runtime/io/shared_library.h"

#include <dlfcn.h>

namespace tarvexo {

SharedLibrary::SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

void* SharedLibrary::Address(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace tarvexo
