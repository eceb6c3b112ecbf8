/*
 * Sets up the shop's small carried objects, which differ from plain interactive objects only in
 * their type or in the gift they hold, and registers each class under the key by which the library
 * creates it.
 */
#include "app/ui/jinianpindian/ShopToys.h"

#include "app/ui/DiamondItem.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::jinianpindian {

MaoJin::MaoJin() { type = vo::Constant::TYPE_OBJ_IN_HAND; }

GouWuDai::GouWuDai() { type = vo::Constant::TYPE_OBJ_IN_HAND; }

// The gift is set after the base class has finished its own set-up, so the diamond is what the box
// holds in the end, whatever the base put there.
void GiftBox4::onConstructed() {
    GiftBox::onConstructed();
    gift = platform::library::create<Diamond4>("Diamond4");
}

// Each of these keys must stay equal to the className of its class.
PLATFORM_REGISTER_CLASS("ui.jinianpindian.MaoJin", MaoJin);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.GouWuDai", GouWuDai);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.PenZaiHua", PenZaiHua);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.ClothBox", ClothBox);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.JiNianPin1", JiNianPin1);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.JiNianPin2", JiNianPin2);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.JiNianPin3", JiNianPin3);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.GiftBox4", GiftBox4);
// The shop's other boxes are plain gift boxes; their own keys keep "ui.common.GiftBox" the
// engine's one wrapping box.
PLATFORM_REGISTER_CLASS("ui.jinianpindian.GiftBox1", common::GiftBox);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.GiftBox2", common::GiftBox);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.GiftBox3", common::GiftBox);
PLATFORM_REGISTER_CLASS("ui.jinianpindian.GiftBox5", common::GiftBox);

}  // namespace app::ui::jinianpindian
