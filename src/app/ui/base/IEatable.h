#pragma once
// What a character can eat. An eater asks canEat first and calls doEat only when it is true.
namespace app::ui::base {

class IEatable {
public:
    virtual ~IEatable() = default;
    virtual void doEat() = 0;
    virtual bool canEat() = 0;
};

}  // namespace app::ui::base
