/*
 * Holds the ground tables of the venues as constants and turns them into the floor objects a scene
 * works with. A scene asks for its venue's data and passes it to fillFloor, which appends one area
 * per row, in table order, and then one ground line. The tables have static storage, so the spans
 * that point into them stay valid.
 */
#include "app/ui/stores/VenueFloorData.h"

#include "app/vo/AdjustMethod.h"
#include "app/vo/LineVo.h"

namespace app::ui::stores {

namespace {
constexpr double D = 10;   // push down / right
constexpr double U = -10;  // push up / left

// The first three rows adjoin across the whole width: 161 + 1621 = 1782, 1782 + 1430 = 3212, 3212
// + 2091 = 5303. The point (800, 850) lies both in a 300-wide row that pushes down and in a
// 744-wide row that pushes up, so the order of these rows matters.
constexpr NoGoRow kCanTing[] = {
    {161, -10, 1621, 780, D, 0},  {1782, -10, 1430, 690, D, 0}, {3212, -10, 2091, 784, D, 0},
    {680, 804, 300, 113, D, 0},   {1650, 804, 300, 113, D, 0},  {2602, 804, 300, 113, D, 0},
    {764, 917, 171, 126, D, 0},   {1734, 917, 171, 126, D, 0},  {2687, 917, 171, 126, D, 0},
    {3275, 955, 574, 154, U, 0},  {3849, 814, 488, 295, U, 0},  {461, 840, 744, 204, U, 0},
    {1431, 840, 744, 204, U, 0},  {2389, 840, 744, 204, U, 0},
};
// Three rows stand side by side at the left: x 158 to 425 pushes left, 426 to 662 pushes up and
// 662 to 1179 pushes right.
constexpr NoGoRow kGuiWu[] = {
    {0, -20, 930, 730, D, 0},   {930, -20, 495, 810, D, 0}, {1424, -20, 2727, 738, D, 0},
    {4151, -8, 1538, 827, D, 0}, {158, 765, 267, 272, 0, U}, {662, 790, 517, 325, 0, D},
    {426, 930, 236, 194, U, 0},
};
// The column x 490 to 876 is split in two: y 758 to 823 pushes down and y 822 to 976 pushes up,
// with one unit of overlap.
constexpr NoGoRow kJiNianPin[] = {
    {-31, -10, 335, 745, D, 0},  {304, -78, 836, 759, D, 0},  {1140, -63, 1207, 812, D, 0},
    {2347, -10, 730, 812, D, 0}, {3078, -10, 336, 747, D, 0}, {3415, -10, 430, 887, D, 0},
    {3844, 0, 370, 802, D, 0},   {4215, -10, 125, 735, D, 0}, {490, 758, 386, 65, D, 0},
    {1943, 940, 765, 190, U, 0}, {490, 822, 386, 154, U, 0},
};
constexpr NoGoRow kMaXiTuan[] = {
    {0, 0, 1351, 709, D, 0},    {1351, 0, 1033, 643, D, 0},  {2384, 0, 110, 717, D, 0},
    {2495, 0, 1101, 892, D, 0}, {3596, 0, 199, 1123, D, 0},  {3386, 892, 524, 160, D, 0},
    {3796, 0, 568, 833, D, 0},  {660, 878, 348, 165, D, 0},  {1570, 878, 348, 165, D, 0},
    {1118, 924, 270, 118, D, 0},
};
// The rows with two pushes drive a point down and also outward, left from the half starting at x
// 452 and right from the one starting at 789; the rows below them push sideways alone.
constexpr NoGoRow kYouLeShi[] = {
    {316, 0, 135, 746, D, 0},   {1130, 0, 1217, 746, D, 0}, {2362, 0, 1203, 837, D, 0},
    {4474, 0, 832, 640, D, 0},  {452, 0, 342, 767, D, U},   {789, 0, 342, 768, D, D},
    {447, 765, 342, 320, 0, U}, {789, 765, 342, 320, 0, D}, {3565, -16, 530, 651, D, 0},
    {4095, -16, 471, 651, D, 0}, {3572, 668, 535, 390, 0, U}, {4107, 668, 460, 390, 0, D},
};
}  // namespace

const VenueFloorData& canTingFloor() {
    static const VenueFloorData d{5303, kCanTing, {-4, 1280}, {224, 778}};
    return d;
}
const VenueFloorData& guiWuFloor() {
    static const VenueFloorData d{5925, kGuiWu, {5691, 822}, {5937, 1084}};
    return d;
}
const VenueFloorData& jiNianPinFloor() {
    static const VenueFloorData d{4653, kJiNianPin, {4339, 720}, {4655, 1058}};
    return d;
}
const VenueFloorData& maXiTuanFloor() {
    static const VenueFloorData d{4757, kMaXiTuan, {4364, 836}, {4759, 1288}};
    return d;
}
const VenueFloorData& youLeShiFloor() {
    static const VenueFloorData d{5307, kYouLeShi, {-4, 1361}, {317, 741}};
    return d;
}

void fillFloor(const VenueFloorData& data, std::vector<vo::DisableArea>& areas,
               std::vector<vo::DisableTrapezoid>& lines) {
    for (const NoGoRow& row : data.areas) {
        vo::DisableArea area;
        area.rect = platform::Rect{row.left, row.top, row.width, row.height};
        // A zero offset adds no rule, and the Y rule goes in before the X rule: {452, 0, 342, 767,
        // D, U} gets Y +10, then X -10.
        if (row.pushY != 0) area.addAdjustPolicy(vo::AdjustMethod(vo::AdjustMethod::Y, row.pushY));
        if (row.pushX != 0) area.addAdjustPolicy(vo::AdjustMethod(vo::AdjustMethod::X, row.pushX));
        areas.push_back(std::move(area));
    }
    lines.emplace_back(vo::LineVo(data.lineFrom, data.lineTo));
}

}  // namespace app::ui::stores
