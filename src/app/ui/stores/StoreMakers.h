#pragma once
// Fills the makers of the store table: each row's `def` makes its venue scene from the
// symbol named by `defName` ("CanTingStore", ...) and `darkDef` its night overlay from
// `darkDefName` ("CanTingDark", ...). A maker gives null (with the library's warning) when
// the symbol is missing.
#include <vector>

#include "app/vo/StoreInfo.h"

namespace app::ui::stores {

void fillMakers(std::vector<vo::StoreInfo>& rows);

}  // namespace app::ui::stores
