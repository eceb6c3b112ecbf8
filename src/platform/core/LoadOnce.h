#pragma once
// A value made by `Load` on the first call (from any thread, once) and kept for the rest of
// the run, such as the functions of a library opened when first needed.
#include <string>

#include "platform/core/Result.h"

namespace platform {

// The value, or nullptr when `Load` failed, with its reason in `why`.
template <class T, Result<T> (*Load)()>
const T* loadedOnce(std::string* why) {
    static const Result<T> loaded = Load();
    if (!loaded) {
        if (why) *why = loaded.error();
        return nullptr;
    }
    return &*loaded;
}

}  // namespace platform
