#pragma once
// Reads one local file whole, within a size limit, into a Result (status 0).
#include <cstddef>
#include <string>

#include "platform/net/Result.h"

namespace platform::net {

// maxBytes 0 means no limit. Errors: Failure::File ("could not read PATH: why") and
// Failure::TooLarge ("file larger than N bytes").
Result readLocalFile(const std::string& path, std::size_t maxBytes);

}  // namespace platform::net
