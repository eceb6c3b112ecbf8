#pragma once
// A lifetime token for objects that register callbacks in lists that may outlive them
// (event listeners, callback lists, tweens, timers). A list holds the owner's weak
// token and skips (and drops) the entry once the owner is gone, so nothing dangles.
#include <memory>

namespace platform {

class Trackable {
public:
    Trackable() : token_(std::make_shared<char>(0)) {}
    // A copy is a new object with a life of its own.
    Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<const void> lifetime() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

}  // namespace platform
