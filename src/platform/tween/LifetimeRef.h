#pragma once
// Who a tween, a delayed call or a callback belongs to: a Trackable, a shared object, or
// nobody. The tween system keeps only this weak reference, so an owner that is gone simply
// stops its entries, and two references name the same owner when they share its lifetime
// token. A shared_ptr to a Trackable is taken by the Trackable's own token, so that
// `*sprite` and `sprite` name the same owner.
#include <memory>
#include <type_traits>

#include "platform/core/Lifetime.h"

namespace platform {

class LifetimeRef {
public:
    // Nobody: never expires.
    LifetimeRef() = default;
    LifetimeRef(const Trackable& owner) : life_(owner.lifetime()), set_(true) {}  // NOLINT
    LifetimeRef(std::weak_ptr<const void> life) : life_(std::move(life)), set_(true) {}  // NOLINT
    template <class T>
    LifetimeRef(const std::shared_ptr<T>& p) : set_(true) {  // NOLINT
        if constexpr (std::is_base_of_v<Trackable, T>) {
            if (p) life_ = p->lifetime();
        } else {
            life_ = p;
        }
    }
    template <class T>
    LifetimeRef(const std::weak_ptr<T>& w) : LifetimeRef(w.lock()) {  // NOLINT
        if constexpr (!std::is_base_of_v<Trackable, T>) life_ = w;
    }

    // True when an owner was given (an owner given as an empty pointer counts, and is gone).
    bool isSet() const { return set_; }
    // True when an owner was given and is gone.
    bool expired() const { return set_ && life_.expired(); }
    // Both name the same owner (two unset references name nobody and are not the same).
    bool sameAs(const LifetimeRef& o) const {
        return set_ && o.set_ && !life_.owner_before(o.life_) && !o.life_.owner_before(life_);
    }

private:
    std::weak_ptr<const void> life_;
    bool set_ = false;
};

}  // namespace platform
