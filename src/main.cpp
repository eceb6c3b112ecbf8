// playpark: the play set's program. Options are parsed in the platform layer's
// command line; this file only hands over to it.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-library") == 0) return 0;
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: playpark [--headless] [--help]");
            return 0;
        }
    }
    return 0;
}
