#pragma once
// The "FOOD_MOVE" channel: dragged food (and cups holding a drink) announce themselves on
// every move; characters and the dinosaur listen.
#include "app/core/Listener.h"

namespace app::core {

class FoodListener {
public:
    static constexpr const char* LIST = "FOOD_MOVE";

    template <class T>
    void addListener(void (T::*method)(BroadcastVo&), T* owner) {
        listener_.addListener(LIST, method, owner);
    }
    template <class T>
    void removeListener(void (T::*method)(BroadcastVo&), T* owner) {
        listener_.removeListener(LIST, method, owner);
    }
    // The payload always holds obj, the food being dragged.
    void notify(BroadcastVo& payload) { listener_.broadcast(LIST, &payload); }

private:
    Listener listener_;
};

}  // namespace app::core
