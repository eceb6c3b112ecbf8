#pragma once
// Which addresses and paths requests may go to. A network request goes only to an
// http or https address with a host. A local load reads only files that lie inside a
// folder the program itself allowed (the assets folder and the roots given to it), so
// an address that came from the network cannot make it read anything else.
#include <string>
#include <vector>

namespace platform::net {

struct CheckedUrl {
    bool ok = false;
    std::string url;    // normalised address when ok
    std::string error;  // why it was refused otherwise
};

// Accepts "http://host..." and "https://host..." only (case-insensitive scheme).
CheckedUrl checkUrl(const std::string& url);

struct Source {
    enum class Kind { Remote, Local, Refused };
    Kind kind = Kind::Refused;
    std::string where;  // the address (Remote) or the canonical file path (Local)
    std::string error;  // why it was refused (Refused)
};

// Classifies a source given to load():
// - http and https addresses are Remote (checked as checkUrl does);
// - a path without a scheme is Local: a relative one is taken relative to `base`;
// - "file://" followed by an absolute path (or "file://localhost/...") is Local;
// - any other scheme is Refused.
// A Local path must lie, once symbolic links and ".." are resolved, inside `base` or one
// of `roots`; otherwise it is Refused.
Source resolveSource(const std::string& source, const std::string& base,
                     const std::vector<std::string>& roots);

}  // namespace platform::net
