// A library opened at its first use instead of linked, so that start-up does not load it and the dozens that it needs.
// It is never closed: threads and statics that use it may outlive any owner.
#pragma once

#include <string>

namespace tarvexo {

class SharedLibrary {
public:
    // By its versioned file name, such as "libcurl.so.4". Whether that worked, IsOpen tells.
    explicit SharedLibrary(const char* fileName);

    bool IsOpen() const { return handle_ != nullptr; }
    // Why it could not be opened.
    const std::string& Error() const { return error_; }

    // Null when the library is not open or has no such function.
    template <class Function>
    Function Find(const char* name) const {
        return reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    void* handle_;
    std::string error_;
};

}  // namespace tarvexo

// Inside a class with a member template `Find<Function>(name)`: a member pointing to the library's function `symbol`,
// of that function's own type.
#define TARVEXO_LIBRARY_FUNCTION(member, symbol) const decltype(&symbol) member = Find<decltype(&symbol)>(#symbol)
