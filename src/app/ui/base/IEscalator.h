#pragma once
// What a floor's escalator (its content child named "escalator") offers the floor: a
// character handed over from another floor arrives on it, coming up (direction 1) or down.
#include <memory>

namespace app::ui::base {

class InteractiveObj;

class IEscalator {
public:
    virtual ~IEscalator() = default;
    virtual void handleAutoPerson(std::shared_ptr<InteractiveObj> person, int direction) = 0;
};

}  // namespace app::ui::base
