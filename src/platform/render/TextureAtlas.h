#pragma once
// Where cached images live on the SDL side: small images share page textures (so that many
// of them draw in one call), large ones get a texture of their own. Images come in as cairo
// ARGB32 (premultiplied); on a renderer without premultiplied blending they are stored
// with straight alpha. A slot is named by a handle that turns stale when the slot is
// evicted, so the owner of a handle draws its image again when find() says it is gone.
//
// New images of a page wait in memory until the page is next drawn with (commit), and then
// go to the texture together and are dropped: a GL driver waits for the textures it is
// drawing with before it updates one, so updating a page once before its draw is much
// cheaper than once per image. Nothing of an uploaded page is kept on the CPU side; a lost
// device is answered by drawing the pictures again (Renderer::setTarget).
//
// Memory: the textures held (pages and own textures) are kept within a budget. Before a new
// texture is made, and at the start of a frame, the textures not drawn for longest go until
// the budget holds: an own texture with its picture, a page with all its pictures (a page
// counts as drawn when any of its pictures was). What was drawn or shown (touch: on the
// window, but not drawn again by a partial redraw) this frame or the one before is never
// evicted, so the budget is passed by at most what those frames needed. A page left
// with no pictures (its owners died or were released) is destroyed at the next frame's start.
// An evicted picture's handle goes stale, and its owner makes it again when it is next drawn.
//
// An own texture whose picture goes is kept a while as a spare (a few, within spareBytes):
// the next picture of the same size takes it instead of a new texture. A scrolling park
// brings in tiles of one size as others leave, and a new texture is dear on a software GL
// (its storage is made and cleared, twice where it is re-laid: GlTexelOrder). A spare not
// taken within spareFrames frames is destroyed; spares count in the budget and go first.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/ShelfPacker.h"

namespace platform::render {

struct SlotHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no slot
    bool empty() const { return generation == 0; }
};

// Where a slot's pixels are: `rect` inside a texture of texW x texH.
struct SlotView {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    int texW = 0;
    int texH = 0;
};

struct AtlasLimits {
    int pageSize = 1024;
    int maxPages = 16;
    // Images wider or taller than this get a texture of their own.
    int maxPagedSide = 256;
    // Bytes of own textures beyond which unused ones are dropped.
    size_t soloBudget = size_t{256} << 20;
    // Slots not drawn for this many frames may be evicted to make room.
    uint64_t idleFrames = 120;
    // Hold a page's new images until its next draw (see above); without, each image goes
    // to its texture at once (cheap on the software renderer).
    bool shadowPages = true;
    // Bytes of textures (pages and own ones) to keep within; 0: no budget.
    size_t budget = 0;
    // Pictures drawn within this many frames of the current one are never evicted for the
    // budget (1: this frame and the one before).
    uint64_t keepFrames = 1;
    // Bytes of freed own textures kept for pictures of the same size, and for how many
    // frames (0 bytes: none kept).
    size_t spareBytes = size_t{24} << 20;
    uint64_t spareFrames = 60;
};

class TextureAtlas {
public:
    explicit TextureAtlas(SDL_Renderer* renderer, AtlasLimits limits = {});
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Uploads a w x h image (premultiplied ARGB32, `stride` in bytes), stored with straight
    // alpha when `straight`; `ring` adds a transparent pixel around it, which then belongs
    // to the slot (rect is (w+2) x (h+2)). An empty handle when the renderer refused the
    // texture.
    SlotHandle add(const uint32_t* pixels, int stride, int w, int h, bool ring, bool straight);
    // The slot's place, or nullopt when it is gone. Marks it as drawn this frame.
    std::optional<SlotView> find(SlotHandle h);
    // Marks a slot as shown this frame without drawing it (a picture on the window that the
    // frame did not need to draw again), so that the budget keeps it.
    void touch(SlotHandle h);
    void release(SlotHandle h);
    // Drops every slot (their owners upload again on their next draw).
    void clear();

    // Sends a page's new images to its texture (call before drawing with it).
    void commit(SDL_Texture* texture);

    // Bytes of textures to keep within from now on (0: no budget).
    void setBudget(size_t bytes) { limits_.budget = bytes; }
    // Starts a frame: the budget is enforced and empty pages are destroyed.
    void beginFrame(uint64_t frame);
    // Called before a page is started afresh or a texture destroyed, so that quads queued
    // with the old contents are drawn first.
    void setBeforeChange(std::function<void()> f) { beforeChange_ = std::move(f); }

    // Pages with a texture now.
    int pageCount() const;
    int soloCount() const;
    // Freed own textures kept for a picture of their size.
    int spareCount() const { return static_cast<int>(spares_.size()); }
    int liveSlots() const;
    int maxTextureSide() const { return maxSide_; }
    // Bytes of images waiting for their page's next draw.
    size_t pendingBytes() const;
    // Bytes of the textures held now (pages and own textures, four a pixel).
    size_t textureBytes() const;
    // Bytes of the slots drawn (found or added) this frame: own textures whole, paged
    // slots by their area.
    size_t drawnBytes() const;

private:
    struct Pending {
        SDL_Rect rect;
        std::vector<uint32_t> pixels;  // rect.w x rect.h
    };
    struct Page {
        SDL_Texture* texture = nullptr;  // nullptr: destroyed, the entry free for a new page
        ShelfPacker packer;
        std::vector<Pending> pending;  // not yet in the texture
    };
    struct Slot {
        uint32_t generation = 0;
        bool live = false;
        int page = -1;  // -1: a texture of its own
        int shelf = 0;
        SlotView view;
        uint64_t lastUsed = 0;
    };

    struct Spare {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t freed = 0;     // the frame it was freed in
        uint64_t lastUsed = 0;  // the last frame it was drawn in
    };

    SlotHandle place(int w, int h, const uint32_t* data);
    // A spare of w x h not drawn this frame (taken out of the spares), or nullptr.
    SDL_Texture* takeSpare(int w, int h);
    // Destroys the spares freed before frame `before` (all by default).
    void dropSpares(uint64_t before = UINT64_MAX);
    bool placeOnPage(int w, int h, Slot& slot);
    SDL_Texture* createTexture(int w, int h);
    bool addPage();
    void evictIdle(bool pagedOnly, uint64_t idleFrames);
    // Evicts the textures not drawn for longest (none drawn within keepFrames) until
    // `extra` more bytes fit in the budget; false when they still do not.
    bool makeRoom(size_t extra);
    void destroyPage(size_t index);
    // An own texture is kept as a spare when `spare` and there is room for it.
    void freeSlot(uint32_t index, bool spare = true);
    void store(Slot& slot, const uint32_t* data);
    size_t pageBytes() const;

    SDL_Renderer* renderer_;
    AtlasLimits limits_;
    int maxSide_ = 16384;
    std::vector<Page> pages_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t soloBytes_ = 0;
    std::vector<Spare> spares_;
    size_t spareBytes_ = 0;
    int livePages_ = 0;
    uint64_t frame_ = 0;
    uint64_t lastClearFrame_ = UINT64_MAX;
    std::function<void()> beforeChange_;
    std::vector<uint32_t> scratch_;
};

}  // namespace platform::render
