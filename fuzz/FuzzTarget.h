#pragma once
// A fuzz target is a function of arbitrary bytes that must never crash, hang, leak or trip a
// sanitizer, whatever the bytes are. Each is written once with PLAYPARK_FUZZ_TARGET(name):
// built for libFuzzer (-DPLAYPARK_FUZZ=ON, clang) it is the program's entry point; in the
// normal build the corpus replay test calls it as playparkFuzz_<name>() on every file of
// fuzz/corpus/<name>.
#include <cstddef>
#include <cstdint>

#ifdef PLAYPARK_LIBFUZZER
#define PLAYPARK_FUZZ_TARGET(name)                                                   \
    int playparkFuzz_##name(const std::uint8_t* data, std::size_t size);             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return playparkFuzz_##name(data, size);                                      \
    }                                                                                \
    int playparkFuzz_##name(const std::uint8_t* data, std::size_t size)
#else
#define PLAYPARK_FUZZ_TARGET(name) int playparkFuzz_##name(const std::uint8_t* data, std::size_t size)
#endif
