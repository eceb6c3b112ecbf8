#include "app/controller/CaiDanController.h"

#include <algorithm>
#include <memory>

#include "app/controller/Awards.h"

namespace app::controller {

namespace {
std::unique_ptr<CaiDanController>& slot() {
    static std::unique_ptr<CaiDanController> s;
    return s;
}
}  // namespace

CaiDanController& CaiDanController::getInstance() {
    if (!slot()) slot() = std::make_unique<CaiDanController>();
    return *slot();
}

void CaiDanController::resetForTests() { slot().reset(); }

void CaiDanController::init(const std::vector<int>& ids) { owned_.insert(owned_.end(), ids.begin(), ids.end()); }

bool CaiDanController::isGot(int id) const {
    return std::find(owned_.begin(), owned_.end(), id) != owned_.end();
}

void CaiDanController::check(int id) {
    owned_.push_back(id);
    Awards::onEggGot(id);
}

void CaiDanController::release(int id) {
    auto it = std::find(owned_.begin(), owned_.end(), id);
    if (it != owned_.end()) owned_.erase(it);
}

}  // namespace app::controller
