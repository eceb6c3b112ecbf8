#pragma once
// A character's dancing double on the game room's dance mat. Given the character
// (`setPerson`), it shows the same skin, outfit, hat and glasses, always the happy face, and
// copies of what the character holds in its hands and on its head. It idles in a loop from
// the frame labelled "stand" to the last frame and plays one dance move (frame 1 up to
// "stand") at each `doAction()`. A press on it gives the character back: the character
// reappears in the dancer's place and is carried off by the same finger, and the dancer
// leaves with its copies.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {
class InteractiveObj;
class Person;
}  // namespace app::ui::base

namespace app::ui::toystore {

class Dancer : public platform::MovieClip {
public:
    static constexpr const char* STAND = "stand";
    // The dancer's art places its hat and glasses at the head height of skins 1 to 4,
    // whose head holder stands at this height.
    static constexpr double ART_HEAD_Y = -216;

    std::string className() const override { return "ui.toystore.Dancer"; }

    // Dresses the dancer as the character and copies what it holds. Called once, right after
    // the dancer is made.
    void setPerson(const std::shared_ptr<base::Person>& person);
    void setSkin(int skin);
    void setCloth(int clothId);
    // One dance move, then the idle loop again.
    void doAction();

    const std::shared_ptr<base::Person>& person() const { return person_; }
    // The holders that carry the copies: on the head part, in the left and the right hand.
    const std::shared_ptr<platform::Sprite>& headHolder() const { return headHolder_; }
    const std::shared_ptr<platform::Sprite>& leftHolder() const { return leftHolder_; }
    const std::shared_ptr<platform::Sprite>& rightHolder() const { return rightHolder_; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    std::shared_ptr<platform::MovieClip> clip(const char* name) const;
    void copyHeld(const platform::DisplayObjectContainer& from, platform::Sprite& to);
    void dropCopies();

    std::shared_ptr<base::Person> person_;
    std::shared_ptr<platform::Sprite> headHolder_;
    std::shared_ptr<platform::Sprite> leftHolder_;
    std::shared_ptr<platform::Sprite> rightHolder_;
    std::vector<std::shared_ptr<base::InteractiveObj>> copies_;
    bool listening_ = false;
};

}  // namespace app::ui::toystore
