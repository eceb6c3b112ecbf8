#pragma once
// Ending the app: a request the frame loop reads and acts on at the end of its frame.
// Nothing here calls exit().
namespace platform::system {

// `exitCode` is what the program ends with: 0 for a normal end, 1 when the app cannot go
// on (its clip library does not load, say). The runtime returns it from every way of
// running, windowed, headless or scripted. The first non-zero code asked for stays.
void requestExit(int exitCode = 0);
bool exitRequested();
// The code asked for by requestExit (0 when none was, or only 0).
int exitCode();
// Forgets a request (tests).
void clearExitRequest();

}  // namespace platform::system
