/*
 * Keeps the found ids as a plain list in which an id may stand several times, and passes a report
 * on in a fixed order: view hook, sound, list, record, ad. An unset hook is skipped.
 */
#include "app/controller/CaiDanController.h"

#include <algorithm>
#include <memory>

#include "app/Log.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"

namespace app::controller {

namespace {
constexpr const char* TAG = "controller.CaiDanController";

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

bool CaiDanController::isGot(int id) const { return std::find(owned_.begin(), owned_.end(), id) != owned_.end(); }

void CaiDanController::check(int id) {
    app::log(TAG, "egg found", id);
    // Copies: a hook may replace hooks (a view built while it runs).
    if (const auto it = foundHooks_.find(id); it != foundHooks_.end()) {
        const ViewHook hook = it->second;
        hook();
    }
    sound::SoundCtrller::getInstance().showFx(FX_CAI_DAN);
    // Added after the view hook has run, so isGot asked inside that hook still says false on a
    // first find.
    owned_.push_back(id);
    if (const EggHook record = record_) record(id);
    if (const ViewHook ad = requestAd_) ad();
}

void CaiDanController::release(int id) {
    auto it = std::find(owned_.begin(), owned_.end(), id);
    // Two reports followed by one release leave the egg owned; an id that is not listed is
    // ignored.
    if (it != owned_.end()) owned_.erase(it);
}

void CaiDanController::connect(EggHook record, ViewHook requestAd) {
    record_ = std::move(record);
    requestAd_ = std::move(requestAd);
}

void CaiDanController::setFoundHook(int id, ViewHook hook) {
    if (hook) foundHooks_[id] = std::move(hook);
    else foundHooks_.erase(id);
}

APP_REGISTER_RESET(Services, "controller.CaiDanController", &CaiDanController::resetForTests)

}  // namespace app::controller
