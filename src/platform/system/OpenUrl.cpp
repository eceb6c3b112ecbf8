/*
 * Checks an address against a short list of schemes and hands it to an external opener. openUrl
 * first calls isAllowedUrl, which may ask appScheme and through it the app descriptor, and then
 * uses the installed launcher or spawnOpener. One mutex guards the launcher, the scheme override
 * and the list of running children. It is not recursive, so the check and a custom launcher both
 * run while openUrl is not holding it.
 */
#include "platform/core/Text.h"
#include "platform/system/OpenUrl.h"

#include "platform/core/Log.h"
#include "platform/system/AppDescriptor.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <system_error>

extern char** environ;

namespace platform::system {

namespace {

constexpr std::size_t kMaxUrlLength = 4096;

struct Settings {
    std::mutex mutex;
    UrlLauncher launcher;
    std::string scheme;
    // Openers started and not yet collected; the next spawn collects those that have ended.
    std::vector<pid_t> children;
};

Settings& settings() {
    static Settings s;
    return s;
}

std::string lower(std::string_view s) { return text::asciiLower(s); }

// The address as it may appear in a log line.
std::string printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Works on at most 200 bytes, so a huge address cannot flood the log. A space becomes \x20,
    // and the backslash is escaped too, so an escape in the log cannot be confused with literal
    // text.
    for (unsigned char c : text.substr(0, 200)) {
        if (c > 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (text.size() > 200) out += "...";
    return out;
}

bool refuse(std::string* reason, const std::string& why) {
    if (reason) *reason = why;
    return false;
}

// Collects the openers that have finished, so none lingers as a zombie.
void reapChildren(std::vector<pid_t>& children) {
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        pid_t r = ::waitpid(*it, &status, WNOHANG);
        // waitpid gives 0 while the child still runs. Its pid means it was collected and -1 that
        // there is nothing to wait for; both drop the entry.
        it = (r == 0) ? std::next(it) : children.erase(it);
    }
}

bool spawnOpener(const std::vector<std::string>& argv, std::vector<pid_t>& children) {
    reapChildren(children);
    std::vector<char*> args;
    // The pointers lead into argv's strings, so argv must stay unchanged until the spawn returns.
    // The const_cast only suits the C signature, which does not write to them.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener gets an empty standard input, so it cannot read from the program's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int err = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and does not report through errno. Success
    // means only that the opener started; its own exit status is never examined.
    if (err != 0) {
        log::warn(std::string("cannot start ") + args[0] + ": " +
                  std::generic_category().message(err));
        return false;
    }
    children.push_back(pid);
    return true;
}

}  // namespace

std::string appScheme() {
    {
        std::lock_guard lock(settings().mutex);
        if (!settings().scheme.empty()) return settings().scheme;
    }
    // Called after the lock is released, as this may load the descriptor file.
    return appDescriptor().urlScheme;
}

bool setAppScheme(const std::string& scheme) {
    std::string s = lower(scheme);
    // An empty text skips the check because it is the request to return to the descriptor's
    // scheme.
    if (!s.empty() && !isOwnSchemeName(s)) {
        log::warn("refused app scheme \"" + printable(scheme) + "\": not a scheme of our own");
        return false;
    }
    std::lock_guard lock(settings().mutex);
    settings().scheme = s;
    return true;
}

bool isAllowedUrl(std::string_view url, std::string* reason) {
    if (url.empty()) return refuse(reason, "empty address");
    if (url.size() > kMaxUrlLength) return refuse(reason, "address too long");
    for (unsigned char c : url) {
        // The byte is unsigned, so UTF-8 bytes compare as 0x80 and above and are refused; such
        // characters must arrive percent-encoded.
        if (c <= 0x20 || c >= 0x7f) {
            return refuse(reason, "address holds a space, a control character or a non-ASCII byte");
        }
    }
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return refuse(reason, "address has no scheme");
    const std::string scheme = lower(url.substr(0, colon));
    for (char c : scheme) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '.' ||
                  c == '-';
        if (!ok) return refuse(reason, "address has no scheme");
    }
    if (scheme[0] < 'a' || scheme[0] > 'z') return refuse(reason, "address has no scheme");

    std::string_view rest = url.substr(colon + 1);
    if (scheme == "https" || scheme == "market") {
        if (rest.substr(0, 2) != "//") return refuse(reason, scheme + " address without \"//\"");
        std::string_view authority = rest.substr(2);
        authority = authority.substr(0, authority.find_first_of("/?#"));
        if (authority.empty()) return refuse(reason, scheme + " address without a host");
        return true;
    }
    // The app's scheme needs no "//": "playpark:x" passes with the built-in scheme, a bare
    // "playpark:" does not.
    if (scheme == appScheme()) {
        if (rest.empty()) return refuse(reason, "app address without a target");
        return true;
    }
    return refuse(reason, "scheme \"" + scheme + "\" is not allowed");
}

bool openUrl(std::string_view url) {
    std::string why;
    if (!isAllowedUrl(url, &why)) {
        log::warn("not opening \"" + printable(url) + "\": " + why);
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", std::string(url)};
    UrlLauncher launcher;
    {
        std::lock_guard lock(settings().mutex);
        // Copied under the lock and called without it, so a launcher may itself call
        // setUrlLauncher without deadlock.
        launcher = settings().launcher;
    }
    log::info("opening " + std::string(url));
    if (launcher) return launcher(argv);
    std::lock_guard lock(settings().mutex);
    return spawnOpener(argv, settings().children);
}

void setUrlLauncher(UrlLauncher launcher) {
    std::lock_guard lock(settings().mutex);
    settings().launcher = std::move(launcher);
}

}  // namespace platform::system
