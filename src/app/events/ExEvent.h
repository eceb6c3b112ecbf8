#pragma once
// A display-tree event with a free data object; the scene's events travel as bubbling
// ExEvents. A copy keeps the same data, type and flags.
#include <any>
#include <string>

#include "platform/events/Event.h"

namespace app::events {

class ExEvent : public platform::Event {
public:
    ExEvent(std::string type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), _data(std::move(data)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<ExEvent>(*this);
    }

    // The data as T, or nullptr when it holds something else.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }

    std::any _data;
};

}  // namespace app::events
