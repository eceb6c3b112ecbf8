// Pictures of the souvenir shop's objects through their real classes on a headless stage, to
// look at. With PLAYPARK_RENDER_DIR set the pictures are kept there.
#include <cstdlib>

#include "app/jinianpin/ShopKit.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"

namespace shop {
namespace {

using app::ui::jinianpindian::CoffeeCup;
namespace library = platform::library;

// Saves pictures of the cups and the shop for a person to look at. Files go to the folder in
// PLAYPARK_RENDER_DIR or else to the test's temporary folder. Nothing compares the images, so a
// test fails when a cup cannot be made or a picture cannot be written, not when something looks
// wrong.
std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

class ShopShots : public ShopTest {
protected:
    void shoot(const std::string& name) {
        // One frame is run first so that the changes just made are drawn.
        hs->frames(1);
        std::string error;
        EXPECT_TRUE(hs->screenshot(shotPath(name), &error)) << error;
    }
    // A light card over the scene, scaled, for close-ups of small objects.
    std::shared_ptr<platform::Sprite> card(double scale) {
        auto c = platform::make<platform::Sprite>();
        c->graphics().beginFill(0xF4F1EA);
        // Divided by the scale so that the card still covers the stage: at scale 3 it is 640 by
        // 360 units.
        c->graphics().drawRect(0, 0, 1920 / scale, 1080 / scale);
        c->graphics().endFill();
        c->setScaleX(scale);
        c->setScaleY(scale);
        root->addChild(c);
        return c;
    }
};

TEST_F(ShopShots, CoffeeCupsAtEveryContentAndAStack) {
    auto c = card(3);
    std::vector<std::shared_ptr<CoffeeCup>> cups;
    for (int f = 1; f <= 7; ++f) {
        auto cup = library::create<CoffeeCup>("jinianpin.CoffeeCup");
        ASSERT_TRUE(cup);
        cup->setPosition(60 + (f - 1) * 80, 120);
        c->addChild(cup);
        if (f != CoffeeCup::EMPTY) {
            // The drained cup is made the way a player would, by pouring coffee and drinking it.
            cup->setContentIdx(f == 7 ? 2 : f);
            cup->addProgress(f == 2 ? 0.5 : 1);
            if (f == 7) cup->doDrink();
        }
        cups.push_back(cup);
    }
    // Setting the same frame again keeps the half level of the second cup.
    cups[1]->setContentIdx(2);
    std::shared_ptr<CoffeeCup> below;
    for (int i = 0; i < 3; ++i) {
        auto cup = library::create<CoffeeCup>("jinianpin.CoffeeCup");
        if (below) below->addCup(cup);
        else {
            cup->setPosition(120, 320);
            c->addChild(cup);
        }
        below = cup;
    }
    // After the loop this points at the top cup of the stack.
    below->setContentIdx(2);
    below->addProgress(1);
    shoot("shop-cups");
}

TEST_F(ShopShots, TheShopWholeAndInWindows) {
    scene->setScaleX(1920.0 / 4653);
    scene->setScaleY(1920.0 / 4653);
    shoot("shop-whole");
    scene->setScaleX(1);
    scene->setScaleY(1);
    // The last offset is 4653 - 1920, so the final window ends at the right edge, and neighbouring
    // windows overlap.
    for (double x : {0.0, -1000.0, -1900.0, -2733.0}) {
        scene->setX(x);
        shoot("shop-window" + std::to_string(static_cast<int>(-x)));
    }
}

}  // namespace
}  // namespace shop
