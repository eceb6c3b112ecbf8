#pragma once
// What the compositor hangs on a display object (DisplayObject::renderCache()): the
// pictures of its content and, when it is flattened, of its subtree. The slots go back to
// the atlas when the object dies; a cache made by another compositor is replaced.
#include <cstdint>
#include <memory>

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
};

}  // namespace platform::render
