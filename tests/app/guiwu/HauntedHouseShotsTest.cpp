// Pictures of the haunted house through the real classes on a headless stage, to look at:
// the cauldron lit with the sixth brew's spell and the crystal ball, the mannequins with the
// witch's costume glowing, characters on the stairs and in the carriage, and the coffin's
// bats and vampire. With PLAYPARK_RENDER_DIR set the pictures are kept there.
#include <cstdlib>

#include "app/controller/CaiDanController.h"
#include "app/guiwu/GuiWuKit.h"
#include "app/ui/guiwu/GuanCai.h"
#include "app/ui/guiwu/MagicPan.h"
#include "app/ui/guiwu/NanGuaChe.h"
#include "app/ui/guiwu/TaiJie.h"
#include "app/ui/guiwu/Witress.h"
#include "app/ui/guiwu/YaoCai.h"
#include "app/ui/guiwu/YaoCaiJia.h"

namespace guiwu {
namespace {

std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

class HauntedHouseShots : public GuiWuTest {
protected:
    void shoot(const std::string& name) {
        hs->frames(1);
        std::string error;
        EXPECT_TRUE(hs->screenshot(shotPath(name), &error)) << error;
    }
};

TEST_F(HauntedHouseShots, TheCauldronTheMannequinsTheStairsAndTheCoffin) {
    using namespace app::ui::guiwu;
    auto witress = scene->getChild<Witress>("witress");
    auto pan = obj<MagicPan>("magicPan");
    auto shelf = obj<YaoCaiJia>("yaoCaiJia");
    ASSERT_TRUE(witress && pan && shelf);
    pressOn(witress->part("muCai"));
    for (int n = 1; n <= 6; ++n) {
        auto item = shelf->inner()->getChild<YaoCai>("yaocai" + std::to_string(n));
        item->createBornInfo();
        dropCentreAt(item, *pan, {-20, 60});
        hs->advance(n < 6 ? 2000 : 500);
    }
    hs->frames(8);
    shoot("guiwu-cauldron-sixth-brew");

    scene->setX(-1700);
    app::controller::CaiDanController::getInstance().check(app::controller::CaiDanController::CAI_DAN_WITCH_DRESS);
    hs->advance(300);
    shoot("guiwu-mannequins-glow");

    scene->setX(-3000);
    auto stairs = obj<TaiJie>("taiJie");
    auto coach = obj<NanGuaChe>("nanGuaChe");
    for (int i = 0; i < 3; ++i) {
        auto p = person(2 + i * 3);
        const double h = p->getValidRect(*stairs).height;
        dropCentreAt(p, *stairs, {-120.0 + i * 130, -60.0 + i * 90 - h / 2});
    }
    auto rider = person(8);
    dropAt(rider, coach->getChild<platform::DisplayObject>("p")->localToGlobal({0, 100}));
    hs->advance(1500);
    coach->setX(coach->x() - 150);
    shoot("guiwu-stairs-and-carriage");

    scene->setX(-4005);
    auto coffin = obj<GuanCai>("guanCai");
    const auto at = pressPointOf(coffin);
    ASSERT_TRUE(at);
    hs->tap(testsupport::HeadlessStage::kMouse, at->x, at->y);
    hs->frames(10);
    shoot("guiwu-coffin-bats");
    hs->frames(30);
    for (int i = 0; i < 2; ++i) {  // taps 2 and 3: bats again
        hs->tap(testsupport::HeadlessStage::kMouse, at->x, at->y);
        hs->frames(40);
    }
    EXPECT_EQ(coffin->currentFrame(), GuanCai::FRAME_CLOSED);
    hs->tap(testsupport::HeadlessStage::kMouse, at->x, at->y);
    EXPECT_EQ(coffin->currentFrame(), GuanCai::FRAME_VAMPIRE);
    hs->frames(11);
    shoot("guiwu-coffin-vampire");
}

}  // namespace
}  // namespace guiwu
