#pragma once
// must(p): the pointer itself, or a failed test and an abort when it is null. Tests that look up a
// child by name and use it at once go through it, so a missing child stops the test with a message
// instead of a crash (and the optimiser knows the pointer is set past this point).
#include <cstdlib>
#include <source_location>

#include <gtest/gtest.h>

namespace testsupport {

template <class P>
P must(P p, std::source_location at = std::source_location::current()) {
    if (!p) {
        ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "a looked-up object is missing";
        std::abort();
    }
    return p;
}

}  // namespace testsupport
