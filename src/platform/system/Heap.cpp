/*
 * Limits glibc's malloc to a single arena shared by all threads.
 */
#include "platform/system/Heap.h"

#include <malloc.h>

namespace platform::system {

void shareOneHeap() { mallopt(M_ARENA_MAX, 1); }

}  // namespace platform::system
