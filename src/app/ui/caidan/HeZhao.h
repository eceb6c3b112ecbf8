#pragma once
// The wall picture of the photo corner (placed in the park's art): an empty frame with a
// question mark until the group-photo egg is found, then the photo for good, in later runs
// too. The last one built turns when the egg is found.
#include <memory>

#include "platform/library/MovieClip.h"

namespace app::ui::caidan {

class HeZhao : public platform::MovieClip {
public:
    static constexpr int FRAME_EMPTY = 1;
    static constexpr int FRAME_PHOTO = 2;

    // The last wall picture built, or nullptr.
    static std::shared_ptr<HeZhao> instance();

    std::string className() const override { return "ui.caidan.HeZhao"; }
    // Shows the group photo.
    void onGot();

protected:
    void onConstructed() override;
};

}  // namespace app::ui::caidan
