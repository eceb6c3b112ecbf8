/*
 * Builds a small display tree by hand and checks the JSON made from it. dumpStage() puts the given
 * time and frame number beside the stage size, then nests the nodes under "stage" and "children"
 * in the order they were added. Position, scale and rotation are a node's own values, while its
 * bounds are carried through its parents into window pixels.
 */
#include "platform/runtime/TreeDump.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace platform;
using platform::runtime::dumpNode;
using platform::runtime::dumpStage;

namespace {

// Stands in for a clip with a timeline: it answers the two timeline properties.
class FakeClip : public Sprite {
public:
    std::string className() const override { return "FakeClip"; }
    // The two known names reach the return true below; for others Sprite's answer is passed on, so
    // the usual properties still work.
    bool getProperty(std::string_view name, double& out) const override {
        if (name == "currentFrame") out = 3;
        else if (name == "totalFrames") out = 12;
        else return Sprite::getProperty(name, out);
        return true;
    }
};

TEST(TreeDump, NodesCarryTheirStateBoundsInWindowPixelsAndChildren) {
    auto stage = make<Stage>();
    stage->setSize(800, 600);
    auto layer = make<Sprite>();
    layer->setName("layer");
    layer->setPosition(100, 50);
    layer->setScale(2);
    stage->addChild(layer);
    auto clip = make<FakeClip>();
    clip->setName("door");
    clip->setPosition(10, 20);
    clip->setRotation(90);
    clip->setAlpha(0.5);
    // Hidden and half transparent, yet the clip must appear in the dump with its full bounds.
    clip->setVisible(false);
    clip->graphics().beginFill(0xE84A5F);
    clip->graphics().drawRect(0, 0, 30, 40);
    clip->graphics().endFill();
    layer->addChild(clip);
    auto label = make<TextField>();
    label->setName("label");
    label->setText("游乐园");
    layer->addChild(label);

    const auto j = dumpStage(*stage, 1234.5, 7);
    EXPECT_EQ(j["timeMs"], 1234.5);
    EXPECT_EQ(j["frame"], 7);
    EXPECT_EQ(j["width"], 800);
    EXPECT_EQ(j["height"], 600);
    const auto& l = j["stage"]["children"][0];
    EXPECT_EQ(l["name"], "layer");
    EXPECT_EQ(l["class"], "Sprite");
    EXPECT_EQ(l["scaleX"], 2);
    // A plain Sprite has no timeline, so the key is left out, not written as 0.
    EXPECT_FALSE(l.contains("currentFrame"));
    const auto& d = l["children"][0];
    EXPECT_EQ(d["name"], "door");
    EXPECT_EQ(d["class"], "FakeClip");
    EXPECT_EQ(d["x"], 10);
    EXPECT_EQ(d["rotation"], 90);
    EXPECT_EQ(d["alpha"], 0.5);
    EXPECT_EQ(d["visible"], false);
    EXPECT_EQ(d["currentFrame"], 3);
    EXPECT_EQ(d["totalFrames"], 12);
    // 30 x 40 turned by 90 degrees at (10, 20) inside a layer at (100, 50) scaled by 2:
    // x from 100 + 2 * (10 - 40) = 40 to 120, y from 50 + 2 * 20 = 90 to 150.
    EXPECT_EQ(d["bounds"]["x"], 40);
    EXPECT_EQ(d["bounds"]["y"], 90);
    // The quarter turn swaps the sides before the scale applies: 40 * 2 wide and 30 * 2 high.
    EXPECT_EQ(d["bounds"]["width"], 80);
    EXPECT_EQ(d["bounds"]["height"], 60);
    EXPECT_TRUE(d["children"].empty());
    // Children keep their order, the label after the clip, and text outside ASCII comes through
    // unchanged.
    EXPECT_EQ(l["children"][1]["text"], "游乐园");
}

}  // namespace
