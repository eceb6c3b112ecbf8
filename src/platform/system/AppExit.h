#pragma once
// Ending the app: a request the frame loop reads and acts on at the end of its frame.
// Nothing here calls exit().
namespace platform::system {

void requestExit();
bool exitRequested();
// Forgets a request (tests).
void clearExitRequest();

}  // namespace platform::system
