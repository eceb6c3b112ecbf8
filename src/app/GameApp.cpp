#include "app/GameApp.h"

#include "app/controller/sound/SoundCtrller.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app {

namespace {
std::shared_ptr<GameApp>& slot() {
    static std::shared_ptr<GameApp> s;
    return s;
}
}  // namespace

std::shared_ptr<GameApp> GameApp::getInstance() {
    if (!slot()) {
        slot() = platform::library::create<GameApp>("GameApp");
        slot()->setName("gameApp");
    }
    return slot();
}

void GameApp::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

void GameApp::onStart(const std::any& data) {
    SceneActivity::onStart(data);
    controller::sound::SoundCtrller::getInstance().showMusic(MUSIC);
}

PLATFORM_REGISTER_CLASS("GameApp", GameApp);

}  // namespace app
