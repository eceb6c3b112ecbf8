#pragma once
// Turns a finished request into a parsed JSON document. Parsing runs on the caller's
// thread, all at once: a reply of a few megabytes takes tens of ms, so large documents
// should not be asked for in a frame that must stay smooth.
#include <string_view>

#include "platform/net/Result.h"

namespace platform::net {

// A failed result stays failed (json null). A body that does not parse becomes a
// Failure::Malformed result with the error "malformed JSON: <what> at byte N"; the
// status and the body are kept.
JsonResult toJson(Result result);

// The error text for a body that does not parse, or "" when it parses into `out`.
std::string parseJson(std::string_view text, nlohmann::json& out);

}  // namespace platform::net
