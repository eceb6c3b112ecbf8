/*
 * Wraps an object in a BroadcastVo and sends it synchronously or not as Listener decides, through
 * one shared instance.
 */
#include "app/vo/FlourListener.h"

namespace app::vo {

FlourListener& FlourListener::getInstance() {
    static FlourListener instance;
    return instance;
}

void FlourListener::notify(std::shared_ptr<platform::DisplayObject> obj) {
    core::BroadcastVo vo;
    vo.obj = std::move(obj);
    listener_.broadcast(LIST, &vo);
}

}  // namespace app::vo
