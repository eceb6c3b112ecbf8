#pragma once
// The outcome of a fallible call: a value, or a message saying what went wrong.
//
//   platform::Result<Image> r = loadImage(path);
//   if (!r) { log(r.error()); return; }
//   use(*r);
//
//   platform::Status s = writeFile(path, bytes);   // Result<void>: success or a message
//   if (!s) ...
//
// The message is one sentence for the log, naming what failed ("cannot open
// /tmp/x.png: No such file or directory"). An empty message on failure is replaced by
// "failed" so that a failure never reads as silence.
#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

// The failure side, made with fail("..."): converts to any Result<T>.
struct Failed {
    std::string message;
};

inline Failed fail(std::string message) {
    if (message.empty()) message = "failed";
    return Failed{std::move(message)};
}

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
    Result(Failed failure) : error_(std::move(failure.message)) {  // NOLINT
        if (error_.empty()) error_ = "failed";
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& value() & {
        assert(ok());
        return *value_;
    }
    const T& value() const& {
        assert(ok());
        return *value_;
    }
    T&& value() && {
        assert(ok());
        return std::move(*value_);
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The value, or `fallback` on failure.
    T valueOr(T fallback) const& { return ok() ? *value_ : std::move(fallback); }

    // The message; empty when ok().
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failed failure) : failed_(true), error_(std::move(failure.message)) {  // NOLINT
        if (error_.empty()) error_ = "failed";
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

using Status = Result<void>;

// Success of a Status-returning call: `return platform::ok();`
inline Status ok() { return {}; }

}  // namespace platform
