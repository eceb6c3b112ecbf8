#include "app/vo/DayNightListener.h"

#include <memory>

#include "app/controller/sound/SoundCtrller.h"

namespace app::vo {

namespace {
std::unique_ptr<DayNightListener>& slot() {
    static std::unique_ptr<DayNightListener> s;
    return s;
}
}  // namespace

DayNightListener& DayNightListener::getInstance() {
    if (!slot()) slot() = std::make_unique<DayNightListener>();
    return *slot();
}

void DayNightListener::resetForTests() { slot().reset(); }

void DayNightListener::change() {
    day_ = !day_;
    controller::sound::SoundCtrller::getInstance().showFx("FX_SWITCH_DAY_NIGHT");
    core::BroadcastVo vo;
    vo.day = day_;
    listener_.broadcast(LIST, &vo);
}

}  // namespace app::vo
