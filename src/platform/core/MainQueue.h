#pragma once
// Work handed to the frame loop's thread. Other threads (the audio callback) post here;
// the frame loop runs everything posted, in order, once per frame (see docs/architecture.md).
#include <functional>

namespace platform::mainqueue {

// Thread-safe.
void post(std::function<void()> task);
// Runs every task posted so far (tasks posted while running wait for the next call).
// Called on the frame loop's thread only. Returns the number of tasks run.
int drain();
// Drops every pending task (tests).
void clear();

}  // namespace platform::mainqueue
