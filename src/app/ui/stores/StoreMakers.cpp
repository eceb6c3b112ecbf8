/*
 * Gives each store row two functions that create its scene and its night overlay on demand. Each
 * captures its own copy of the symbol name, so it stays usable if the row moves.
 */
#include "app/ui/stores/StoreMakers.h"

#include "app/ui/base/DarkLayer.h"
#include "app/ui/base/Store.h"
#include "platform/library/Domain.h"

namespace app::ui::stores {

void fillMakers(std::vector<vo::StoreInfo>& rows) {
    for (vo::StoreInfo& row : rows) {
        row.def = [name = row.defName] { return platform::library::create<base::Store>(name); };
        row.darkDef = [name = row.darkDefName]() -> std::shared_ptr<platform::DisplayObject> {
            return platform::library::create<base::DarkLayer>(name);
        };
    }
}

}  // namespace app::ui::stores
