#pragma once
// Records pointer events heard on display objects as "listener:type" lines (with ":id" for
// touch events), so tests can compare the whole sequence at once.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "platform/input/InputMode.h"

namespace inputtest {

inline const std::vector<const char*>& allPointerTypes() {
    using platform::MouseEvent;
    using platform::TouchEvent;
    static const std::vector<const char*> types = {
        MouseEvent::MOUSE_DOWN,  MouseEvent::MOUSE_MOVE,      MouseEvent::MOUSE_UP,
        MouseEvent::CLICK,       MouseEvent::MOUSE_OUT,       MouseEvent::MOUSE_OVER,
        MouseEvent::ROLL_OUT,    MouseEvent::ROLL_OVER,       TouchEvent::TOUCH_BEGIN,
        TouchEvent::TOUCH_MOVE,  TouchEvent::TOUCH_END,       TouchEvent::TOUCH_TAP,
        TouchEvent::TOUCH_OUT,   TouchEvent::TOUCH_OVER,      TouchEvent::TOUCH_ROLL_OUT,
        TouchEvent::TOUCH_ROLL_OVER};
    return types;
}

struct Heard {
    std::string listener;  // the name of the object the listener sits on
    std::string type;
    std::string target;    // the name of the event's target
    int id;                // pointerIdOf(event)
    double localX, localY;
};

class EventLog {
public:
    // Listens on `obj` for the given types (all pointer events when empty).
    void watch(platform::DisplayObject& obj, std::vector<const char*> types = {}) {
        if (types.empty()) types = allPointerTypes();
        for (const char* t : types) {
            obj.addEventListener(t, this, "log", [this, &obj](platform::Event& e) {
                auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
                double lx = 0, ly = 0;
                if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) lx = m->localX, ly = m->localY;
                if (auto* tch = dynamic_cast<platform::TouchEvent*>(&e)) lx = tch->localX, ly = tch->localY;
                heard.push_back({obj.name(), e.type(), target ? target->name() : "?",
                                 platform::input::pointerIdOf(e), lx, ly});
            });
        }
    }
    // "listener:type" for every event heard (":id" appended for touch events).
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) {
            std::string l = h.listener + ":" + h.type;
            if (h.id != platform::input::kMouseId) l += ":" + std::to_string(h.id);
            out.push_back(l);
        }
        return out;
    }
    // Only the events of these types.
    std::vector<std::string> lines(std::initializer_list<std::string> types) const {
        std::vector<std::string> out;
        const auto all = lines();
        for (size_t i = 0; i < heard.size(); ++i) {
            for (const auto& t : types) {
                if (heard[i].type == t) out.push_back(all[i]);
            }
        }
        return out;
    }
    int count(const std::string& listener, const std::string& type) const {
        int n = 0;
        for (const Heard& h : heard) n += (h.listener == listener && h.type == type);
        return n;
    }
    void clear() { heard.clear(); }

    std::vector<Heard> heard;
};

// A named sprite with a filled rectangle, added to `parent`.
inline std::shared_ptr<platform::Sprite> box(platform::DisplayObjectContainer& parent,
                                             const std::string& name, double x, double y,
                                             double w, double h) {
    auto s = platform::make<platform::Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    s->graphics().beginFill(0xE84A5F);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    parent.addChild(s);
    return s;
}

}  // namespace inputtest
