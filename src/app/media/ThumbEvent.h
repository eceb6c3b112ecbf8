#pragma once
// The thumbnail strip's report of a tapped episode: `thumbId` is its number from 1.
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace app::media {

class ThumbEvent : public platform::Event {
public:
    static constexpr const char* THUMB_CLICKED = "thumb clicked";

    ThumbEvent(std::string type, int id, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), thumbId(id) {}

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<ThumbEvent>(type(), thumbId, bubbles(), cancelable());
    }
    std::string toString() const;

    int thumbId;
};

}  // namespace app::media
