#pragma once
// The one place where play objects and scene controls attach pointer handlers, so that a
// handler written for the mouse works unchanged with several fingers: callers name mouse
// events; once init has chosen touch-point mode (not on Windows, and only with touch
// support) the matching touch events are attached instead. Each attachment remembers the
// event it was made for, so removal finds it whichever mode was in force then.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

namespace app::controller {

class MouseTouch {
public:
    static inline bool isNative = false;
    // Mouse event names to touch event names, filled by init.
    static const std::map<std::string, std::string>& reflectObj();

    static void init();
    static void resetForTests();

    // The event name a caller's name is attached as now.
    static std::string eventName(const std::string& mouseName);

    template <class T>
    static void addEventListener(platform::DisplayObject& target, const std::string& name, T* owner,
                                 void (T::*handler)(platform::Event&)) {
        const std::string actual = eventName(name);
        remember(target, name, platform::ListenerKey::of(owner, handler), actual);
        target.addEventListener(actual, owner, handler);
    }
    template <class T>
    static void removeEventListener(platform::DisplayObject& target, const std::string& name,
                                    T* owner, void (T::*handler)(platform::Event&)) {
        const std::string actual =
            forget(target, name, platform::ListenerKey::of(owner, handler)).value_or(eventName(name));
        target.removeEventListener(actual, owner, handler);
    }

    // With `listen`, owner hears every pointer move and release on the stage that `member`
    // is on (remembered in `heard`); without, it stops hearing that stage. A call that asks
    // for what already holds changes nothing.
    template <class T>
    static void watchStage(std::weak_ptr<platform::DisplayObject>& heard, const platform::DisplayObject& member,
                           bool listen, T* owner, void (T::*onMove)(platform::Event&),
                           void (T::*onUp)(platform::Event&)) {
        const auto current = heard.lock();
        if (listen && !current && member.stage()) {
            platform::DisplayObject& st = *member.stage();
            heard = st.self();
            addEventListener(st, platform::MouseEvent::MOUSE_MOVE, owner, onMove);
            addEventListener(st, platform::MouseEvent::MOUSE_UP, owner, onUp);
        } else if (!listen && current) {
            removeEventListener(*current, platform::MouseEvent::MOUSE_MOVE, owner, onMove);
            removeEventListener(*current, platform::MouseEvent::MOUSE_UP, owner, onUp);
            heard.reset();
        }
    }

    // The pointer's stage position and id of a pointer event (-9999 for the mouse).
    static platform::Point stagePoint(const platform::Event& e);
    static int touchId(const platform::Event& e);

private:
    static void remember(const platform::DisplayObject& target, const std::string& name,
                         const platform::ListenerKey& key, const std::string& actual);
    static std::optional<std::string> forget(const platform::DisplayObject& target,
                                             const std::string& name,
                                             const platform::ListenerKey& key);
};

}  // namespace app::controller
