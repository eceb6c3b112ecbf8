#pragma once
// The cash register's receipt: carried like any object; sent home (the rubbish bin), it is
// gone for good.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::f2 {

class Invoice : public base::InteractiveObj {
public:
    Invoice();
    std::string className() const override { return "ui.f2.Invoice"; }
    // Stops answering presses and leaves its parent; it never comes back.
    void reborn() override;
};

}  // namespace app::ui::f2
