#pragma once
// The game scene, one instance for the run. For now an empty scene that can be started: on
// start it switches the music to "BG_GAME". Its layers, scrolling and venues come with the
// park itself.
#include <any>
#include <memory>
#include <string>

#include "app/SceneActivity.h"

namespace app {

class GameApp : public SceneActivity {
public:
    static constexpr const char* MUSIC = "BG_GAME";

    // The one game scene, made (as the registered class "GameApp") on first use.
    static std::shared_ptr<GameApp> getInstance();
    static void resetForTests();

    std::string className() const override { return "GameApp"; }
    void onStart(const std::any& data) override;
};

}  // namespace app
