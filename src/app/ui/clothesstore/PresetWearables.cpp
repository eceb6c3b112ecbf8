/*
 * Registers the preset hats and glasses under their class keys. Their ids are never -1, so hatId()
 * and glassId() return them without reading the key, whose single digit could not give an id such
 * as 17.
 */
#include "app/ui/clothesstore/PresetWearables.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::clothesstore {

PLATFORM_REGISTER_CLASS("ui.clothesstore.JiNianPinHat", JiNianPinHat);
PLATFORM_REGISTER_CLASS("ui.clothesstore.BHat", BHat);
PLATFORM_REGISTER_CLASS("ui.clothesstore.KuiJiaHat", KuiJiaHat);
PLATFORM_REGISTER_CLASS("ui.clothesstore.WitressHat", WitressHat);
PLATFORM_REGISTER_CLASS("ui.clothesstore.ModelHat1", ModelHat1);
PLATFORM_REGISTER_CLASS("ui.clothesstore.ModelHat2", ModelHat2);
PLATFORM_REGISTER_CLASS("ui.clothesstore.ModelHat3", ModelHat3);
PLATFORM_REGISTER_CLASS("ui.clothesstore.HatKongLong", HatKongLong);
PLATFORM_REGISTER_CLASS("ui.clothesstore.HatDuJiaoShou", HatDuJiaoShou);
PLATFORM_REGISTER_CLASS("ui.clothesstore.WitressGlass", WitressGlass);

}  // namespace app::ui::clothesstore
