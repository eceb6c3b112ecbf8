#pragma once
// The "FLOUR_OBJ" channel of the restaurant's flour, cake pan and soup pot.
#include <memory>

#include "app/core/Listener.h"

namespace app::vo {

class FlourListener {
public:
    static constexpr const char* LIST = "FLOUR_OBJ";
    static FlourListener& getInstance();

    template <class T>
    void addListener(void (T::*method)(core::BroadcastVo&), T* owner) {
        listener_.addListener(LIST, method, owner);
    }
    template <class T>
    void removeListener(void (T::*method)(core::BroadcastVo&), T* owner) {
        listener_.removeListener(LIST, method, owner);
    }
    void notify(std::shared_ptr<platform::DisplayObject> obj);

private:
    core::Listener listener_;
};

}  // namespace app::vo
