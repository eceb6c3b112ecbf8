#pragma once
// The restaurant's cupboards. A tap (DoorTap) on the `door` turns it between frame 1 (closed)
// and 2 (open) with "FX_SWITCH_DOOR" and shows or hides `container`, the layer over the
// cupboard that holds its contents (asked first for a drop). An open cupboard takes what is
// no wider than 224 and lies wholly within the closed door's area (`doorRect`, measured once
// at construction) and settles it on its floor band (x from `leftX` to `rightX`, bottom 40
// to 105). Each cupboard starts with its contents: Locker1 the chef's hat, Locker2 the flour,
// Locker3 two stacks of two cups, Locker4 a stack of three plates. Locker2 ("guizi2") and
// Locker3 ("guizi3") stand side by side; the first opening of each brings it in front of
// the other.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/ui/canting/DoorTap.h"
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace app::ui::canting {

class Locker : public base::DropContainer {
public:
    static constexpr double MAX_WIDTH = 224;
    static constexpr int CLOSED = 1;
    static constexpr int OPENED = 2;
    static constexpr const char* FX_DOOR = "FX_SWITCH_DOOR";

    std::string className() const override { return "ui.canting.Locker"; }

    bool isOpen() const;
    const std::shared_ptr<platform::MovieClip>& doorView() const { return doorView_; }
    const platform::Rect& doorRect() const { return doorRect_; }
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    double leftX() const { return leftX_; }
    double rightX() const { return rightX_; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

protected:
    static constexpr double BOTTOM1 = 40;
    static constexpr double BOTTOM2 = 105;
    void onConstructed() override;
    // Puts what the cupboard starts with into its container.
    virtual void fill() {}
    virtual void openUp(bool open);
    // Moves a named child of the drawing into the container, keeping its place.
    void stow(const std::shared_ptr<platform::DisplayObject>& obj);

    double leftX_ = -13;
    double rightX_ = 212;

private:
    void onDoorDown(platform::Event& e);
    void onDoorUp(platform::Event& e);

    std::shared_ptr<platform::MovieClip> doorView_;
    platform::Rect doorRect_;
    std::shared_ptr<platform::Sprite> container_;
    DoorTap tap_;
};

// A cupboard of the side-by-side pair: on its first opening it comes in front of its partner.
class PairedLocker : public Locker {
protected:
    explicit PairedLocker(const char* partner) : partner_(partner) {}
    void openUp(bool open) override;

private:
    const char* partner_;
    bool opened_ = false;
};

class Locker1 : public Locker {
public:
    std::string className() const override { return "ui.canting.Locker1"; }

protected:
    void fill() override;
};

class Locker2 : public PairedLocker {
public:
    Locker2() : PairedLocker("guizi3") {
        leftX_ = -212;
        rightX_ = 12;
    }
    std::string className() const override { return "ui.canting.Locker2"; }

protected:
    void fill() override;
};

class Locker3 : public PairedLocker {
public:
    Locker3() : PairedLocker("guizi2") {}
    std::string className() const override { return "ui.canting.Locker3"; }

protected:
    void fill() override;
};

class Locker4 : public Locker {
public:
    Locker4() {
        leftX_ = -212;
        rightX_ = 12;
    }
    std::string className() const override { return "ui.canting.Locker4"; }

protected:
    void fill() override;
};

}  // namespace app::ui::canting
