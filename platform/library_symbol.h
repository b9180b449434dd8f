// Looking up a function of a library opened at run time (SDL, speech-dispatcher, SQLite), so
// that start-up neither maps nor relocates a library until it is first used.
#pragma once

#include <dlfcn.h>

namespace platform {

// Sets `slot` to the function `name` of `library`; false when the library lacks it.
template <typename Function>
bool FindSymbol(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

}  // namespace platform
