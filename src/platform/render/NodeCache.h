#pragma once
// What the compositor hangs on a display object (DisplayObject::renderCache()): the
// pictures of its content and, when it is flattened, of its subtree. The slots go back to
// the atlas when the object dies; a cache made by another compositor is replaced. It also
// keeps where the node was drawn, so that the next frame knows what to redraw.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/DirectPicture.h"
#include "platform/render/FlatImage.h"
#include "platform/render/LeafImage.h"

namespace platform::render {

struct NodeCache {
    NodeCache(uint64_t ownerId, std::weak_ptr<TextureAtlas> atlasRef)
        : owner(ownerId), atlas(std::move(atlasRef)) {}
    ~NodeCache() {
        if (auto a = atlas.lock()) {
            leaf.release(*a);
            flat.release(*a);
        }
    }
    NodeCache(const NodeCache&) = delete;
    NodeCache& operator=(const NodeCache&) = delete;

    uint64_t owner;
    std::weak_ptr<TextureAtlas> atlas;
    LeafImage leaf;
    FlatImage flat;
    DirectPicture direct;

    // What the node drew in the last frame that reached it (for the damage of the next):
    // its box on the window and a key of everything that decides its pixels there.
    bool recorded = false;
    Rect drawnBox;
    uint64_t drawnKey = 0;
    uint64_t seenFrame = 0;
    // A flattened node's signature, worked out once a frame.
    uint64_t signature = 0;
    // A group's children in the order of the last survey, and a count of the times their
    // order changed (part of their keys).
    std::vector<const DisplayObject*> order;
    uint64_t orderEpoch = 0;
};

}  // namespace platform::render
