/*
 * Keeps the player's clip and carries news from a player to its owner as events. A derived class
 * overrides the operations it supports and calls the protected helpers when a video ends or the
 * control bar appears or goes away.
 */
#pragma once
// The video player's interface: overridable operations, empty here, and the events the
// player sends its owner (none bubbling).
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/MovieClip.h"

namespace app::media {

class VPlayer : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* PLAY_COMPLETE = "playComplete";
    static constexpr const char* CONTRL_BAR_SHOW = "ContrlBarShow";
    static constexpr const char* CONTRL_BAR_HIDE = "ContrlBarHide";
    static constexpr const char* FULL_SCREEN = "FullScreen";
    static constexpr const char* NORMAL_SCREEN = "NormalScreen";

    explicit VPlayer(std::shared_ptr<platform::MovieClip> view) : view_(std::move(view)) {}

    virtual void onActive(bool) {}
    virtual void layout(double) {}
    virtual void destroy() {}
    virtual void playVideo(const std::string&) {}
    virtual void reShow() {}
    // The one operation with an effect here. It sends an event on each call without comparing
    // states, so an override that may be called twice with the same value must decide itself when
    // to pass the call on.
    virtual void setFullScreen(bool full) { dispatchEvent(platform::Event(full ? FULL_SCREEN : NORMAL_SCREEN)); }

    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }

protected:
    void onPlayComplete() { dispatchEvent(platform::Event(PLAY_COMPLETE)); }
    void onCtrlBarShow(bool shown) { dispatchEvent(platform::Event(shown ? CONTRL_BAR_SHOW : CONTRL_BAR_HIDE)); }

    std::shared_ptr<platform::MovieClip> view_;
};

}  // namespace app::media
