/*
 * Builds two floors from a small JSON library and passes riders between them. prepare must have
 * loaded that library before make builds the scene, because the floors are created from its
 * symbols. An object enters through drop, which offers it to a floor's handlers; when a rider is
 * announced on GameData's shared listener, onEscalator notes it and hands it to the target floor.
 * The mall listens there from the end of build until its destructor.
 */
#include "support/app/EscalatorMall.h"

#include <gtest/gtest.h>

#include "app/ui/base/Reparent.h"
#include "app/vo/GameData.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Log.h"
#include "platform/library/Domain.h"

namespace testsupport {

namespace {

namespace library = platform::library;
using app::vo::LineVo;
using platform::Point;

// Two floors: a wall, a floor band, the ground line at 900, the escalator in the content.
constexpr const char* kMallLibrary = R"JSON({
  "symbols": {
    "mall.GroundLine": {"class": "ui.disableShapes.DisableLine", "content": [
      {"symbol": "engine.DisablePoint", "name": "p1", "x": 0, "y": 900},
      {"symbol": "engine.DisablePoint", "name": "p2", "x": 1920, "y": 900}]},
    "mall.Markers": {"content": [{"symbol": "mall.GroundLine"}]},
    "mall.Content": {"content": [{"symbol": "engine.Escalator", "name": "escalator", "x": 300, "y": 900}]},
    "mall.Floor0": {"class": "ui.base.BaseFloor", "content": [
      {"rect": [0, 0, 1920, 1080], "fill": "#FFF4E0"},
      {"rect": [0, 700, 1920, 380], "fill": "#F3D9A4", "stroke": "#C9A86A", "strokeWidth": 6},
      {"rect": [1500, 300, 260, 400], "fill": "#48DBFB", "stroke": "#1FA8C9", "strokeWidth": 6},
      {"symbol": "mall.Markers", "name": "areaViews"},
      {"symbol": "mall.Content", "name": "containerView"}]},
    "mall.Floor1": {"class": "ui.base.BaseFloor", "content": [
      {"rect": [0, 0, 1920, 1080], "fill": "#FF9FF3", "fillAlpha": 0.35},
      {"rect": [0, 700, 1920, 380], "fill": "#C98B4B", "stroke": "#9A6530", "strokeWidth": 6},
      {"rect": [1500, 300, 260, 400], "fill": "#FECA57", "stroke": "#D9A21F", "strokeWidth": 6},
      {"symbol": "mall.Markers", "name": "areaViews"},
      {"symbol": "mall.Content", "name": "containerView"}]},
    "mall.DownOnly": {"class": "ui.base.BaseEscalator", "content": [
      {"symbol": "engine.EscalatorStairs", "name": "down", "x": 600, "y": 360}]},
    "mall.NoStairs": {"class": "ui.base.BaseEscalator"}
  }
})JSON";

std::vector<LineVo> path(std::initializer_list<Point> pts) { return LineVo::parseLines(pts); }

}  // namespace

void EscalatorMall::prepare() {
    // The engine symbols come first, since the mall's own symbols refer to them. ASSERT_TRUE
    // returns from this function alone, so a failed load here skips the mall's library but does
    // not stop the calling test.
    if (!library::domain().canCreate("engine.Escalator")) {
        const auto errors = library::loadStartupLibraries();
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
    if (!library::domain().canCreate("mall.Floor0")) {
        const auto errors = library::loadLibraryBytes(kMallLibrary, "escalator-mall.json");
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
}

void EscalatorMall::configure(app::ui::base::BaseEscalator& e) {
    // Either stairs may be missing, as in mall.DownOnly and mall.NoStairs.
    if (const auto& up = e.upStairs()) {
        up->dir = 1;
        up->lines = path({{0, 0}, {60, 0}, {420, -360}, {480, -360}});
        up->antiLines = path({{480, -360}, {420, -360}, {60, 0}, {0, 0}});
    }
    if (const auto& down = e.downStairs()) {
        // In the down stairs' own space (they stand at (600, 360)).
        down->dir = -1;
        // Adding the stairs' position gives escalator space: (480 + 600, -360 + 360) is (1080, 0),
        // level with the ground.
        down->lines = path({{480, -360}, {420, -360}, {60, 0}, {0, 0}});
        down->antiLines = path({{0, 0}, {60, 0}, {420, -360}, {480, -360}});
    }
    // With the escalator at (300, 900), x 1200 here is 1500 on the floor and y 60 is 960, just
    // below the ground line.
    e.personX = 1200;
    e.personX2 = 100;
    e.personY = 60;
    e.personLiftY = 60;
    e.objPt1 = {560, -380};
    e.objPt2 = {1160, 20};
    e.objLeft = -80;
    e.objBaseX = -80;
    e.objBaseY = 0;
}

std::shared_ptr<EscalatorMall> EscalatorMall::make() {
    auto m = platform::make<EscalatorMall>();
    m->build();
    return m;
}

void EscalatorMall::build() {
    for (int i = 0; i < 2; ++i) {
        auto f = library::create<app::ui::base::BaseFloor>(i == 0 ? "mall.Floor0" : "mall.Floor1");
        // Ends the build before the listener is added; floors not made stay null, which
        // escalator() answers with null.
        if (!f) return;
        f->setName("floor" + std::to_string(i));
        f->setScrollRect(platform::Rect{0, 0, 1920, 1080});
        f->setScale(0.5);
        // Half of 1920 x 1080 is 960 x 540, so floor 1 starts where floor 0 ends, and y 270 leaves
        // 270 free above and below in a height of 1080.
        f->setPosition(i * 960.0, 270);
        addChild(f);
        floors_[i] = f;
        if (auto e = escalator(i)) configure(*e);
    }
    app::vo::GameData::escalatorPersonListener().addListener(app::ui::base::AutoEscalator::ESCALATOR,
                                                             &EscalatorMall::onEscalator, this);
}

EscalatorMall::~EscalatorMall() {
    // Must name the same function and object as build did; left in, the listener would point to a
    // destroyed mall.
    app::vo::GameData::escalatorPersonListener().removeListener(app::ui::base::AutoEscalator::ESCALATOR,
                                                                &EscalatorMall::onEscalator, this);
}

std::shared_ptr<app::ui::base::BaseEscalator> EscalatorMall::escalator(int i) const {
    const auto& f = floors_.at(i);
    if (!f) return nullptr;
    return std::dynamic_pointer_cast<app::ui::base::BaseEscalator>(f->objects()->getChildByName("escalator"));
}

void EscalatorMall::drop(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, int index, Point at) {
    const auto& f = floors_.at(index);
    app::vo::GameData::floor = index;
    // In the floor's units, not the mall's: (100, 60) on floor 1 shows at (960 + 50, 270 + 30) =
    // (1010, 300).
    obj->setPosition(at.x, at.y);
    f->addChild(obj);  // on top of the floor, as out of the drag layer
    app::vo::TouchedPointItem item;
    item.view = obj;
    f->handleDrop(item);
}

void EscalatorMall::onEscalator(app::core::BroadcastVo& vo) {
    // The pointer form gives null for another payload type instead of throwing.
    const auto* rider = std::any_cast<app::ui::base::RiderVo>(&vo.data);
    if (!rider) return;
    // Noted before the range check, so a rider bound for floor -1 or 2 is still in announced().
    announced_.push_back(*rider);
    if (rider->targetFloor < 0 || rider->targetFloor > 1) {
        platform::log::info("[EscalatorMall] no floor " + std::to_string(rider->targetFloor) + "; the rider stays");
        return;
    }
    floors_[rider->targetFloor]->handleEscalator(rider->person, rider->dir);
}

}  // namespace testsupport
