#pragma once
// The hats and glasses with a fixed look: each only presets its id (the frame a character's
// hat or glasses view shows while it is worn). The venues' chef's hat, clown hat and clown
// nose live with their venues (ui/canting, ui/maxituan).
#include <string>

#include "app/ui/clothesstore/Glass.h"
#include "app/ui/clothesstore/Hat.h"

namespace app::ui::clothesstore {

// Hat 1: the souvenir shop's cap.
class JiNianPinHat : public Hat {
public:
    JiNianPinHat() { _hatId = 1; }
    std::string className() const override { return "ui.clothesstore.JiNianPinHat"; }
};

// Hat 2: the patched straw hat of a haunted-house mannequin.
class BHat : public Hat {
public:
    BHat() { _hatId = 2; }
    std::string className() const override { return "ui.clothesstore.BHat"; }
};

// Hat 3: the helmet of a haunted-house mannequin.
class KuiJiaHat : public Hat {
public:
    KuiJiaHat() { _hatId = 3; }
    std::string className() const override { return "ui.clothesstore.KuiJiaHat"; }
};

// Hat 4: the witch hat.
class WitressHat : public Hat {
public:
    WitressHat() { _hatId = 4; }
    std::string className() const override { return "ui.clothesstore.WitressHat"; }
};

// Hat 7 again: the same look as the restaurant's chef's hat.
class ModelHat1 : public Hat {
public:
    ModelHat1() { _hatId = 7; }
    std::string className() const override { return "ui.clothesstore.ModelHat1"; }
};

// Hat 8.
class ModelHat2 : public Hat {
public:
    ModelHat2() { _hatId = 8; }
    std::string className() const override { return "ui.clothesstore.ModelHat2"; }
};

// Hat 9.
class ModelHat3 : public Hat {
public:
    ModelHat3() { _hatId = 9; }
    std::string className() const override { return "ui.clothesstore.ModelHat3"; }
};

// Hat 17: the dinosaur hat.
class HatKongLong : public Hat {
public:
    HatKongLong() { _hatId = 17; }
    std::string className() const override { return "ui.clothesstore.HatKongLong"; }
};

// Hat 18: the unicorn hat.
class HatDuJiaoShou : public Hat {
public:
    HatDuJiaoShou() { _hatId = 18; }
    std::string className() const override { return "ui.clothesstore.HatDuJiaoShou"; }
};

// Glasses 1: the witch glasses.
class WitressGlass : public Glass {
public:
    WitressGlass() { _glassId = 1; }
    std::string className() const override { return "ui.clothesstore.WitressGlass"; }
};

}  // namespace app::ui::clothesstore
