#pragma once
// The souvenir shop's small objects, carried like toys: the towel and the shopping bag held
// by their grip `holder` (an object for the hand), the potted flower, the folded clothes of
// the clothes cabinet, the three souvenirs (snow globe, windmill, teddy) and the gift box
// that holds diamond 4.
#include <string>

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/common/GiftBox.h"

namespace app::ui::jinianpindian {

class MaoJin : public base::InteractiveObj {
public:
    MaoJin();
    std::string className() const override { return "ui.jinianpindian.MaoJin"; }
};

class GouWuDai : public base::InteractiveObj {
public:
    GouWuDai();
    std::string className() const override { return "ui.jinianpindian.GouWuDai"; }
};

class PenZaiHua : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.jinianpindian.PenZaiHua"; }
};

class ClothBox : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.jinianpindian.ClothBox"; }
};

class JiNianPin1 : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.jinianpindian.JiNianPin1"; }
};
class JiNianPin2 : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.jinianpindian.JiNianPin2"; }
};
class JiNianPin3 : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.jinianpindian.JiNianPin3"; }
};

// A wrapped box whose gift, diamond 4, is made with it. The shop's GiftBox1, GiftBox2,
// GiftBox3 and GiftBox5 are plain gift boxes under keys of their own.
class GiftBox4 : public common::GiftBox {
public:
    std::string className() const override { return "ui.jinianpindian.GiftBox4"; }

protected:
    void onConstructed() override;
};

}  // namespace app::ui::jinianpindian
