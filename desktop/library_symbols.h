// A call of a library opened at run time, found by its name.
#pragma once

#include <dlfcn.h>

namespace desktop {

template <typename Function> bool findSymbol(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

} // namespace desktop
