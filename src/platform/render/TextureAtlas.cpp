/*
 * Packs images into shared page textures or textures of their own and names each by an index and a
 * generation. add() prepares the pixels, place() looks for room in ever costlier steps, and
 * store() uploads them or queues them for commit(). Slots and pages are found by index, so their
 * vectors never shrink and dead entries are used again. soloBytes_, spareBytes_ and livePages_
 * must follow each texture made or destroyed, because the budget is judged from them alone. Ages
 * are measured against frame_, which beginFrame() sets.
 */
#include "platform/render/TextureAtlas.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/GlTexelOrder.h"
#include "platform/render/PixelOps.h"

namespace platform::render {

namespace {

// Bytes of a w x h texture, four a pixel.
size_t bytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, AtlasLimits limits)
    : renderer_(renderer), limits_(limits) {
    SDL_RendererInfo info{};
    // A renderer that gives no limits, or reports 0 for them, leaves maxSide_ at its default.
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxSide_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    // The page is cut to the texture limit first and the paged side to the page after it, so an
    // image that counts as paged fits on an empty page. With a limit of 128 the defaults 1024 and
    // 256 both become 128.
    limits_.pageSize = std::min(limits_.pageSize, maxSide_);
    limits_.maxPagedSide = std::min(limits_.maxPagedSide, limits_.pageSize);
}

// Paged slots only borrow their page's texture, so slots destroy just their own textures and each
// page is destroyed once. SDL frees a renderer's textures with the renderer, so the atlas has to
// go first.
TextureAtlas::~TextureAtlas() {
    for (Slot& s : slots_) {
        if (s.live && s.page < 0 && s.view.texture) SDL_DestroyTexture(s.view.texture);
    }
    for (Page& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    dropSpares();
}

SDL_Texture* TextureAtlas::takeSpare(int w, int h) {
    // One drawn this frame may still be read by the GL: updating it would wait for that.
    auto it = std::find_if(spares_.begin(), spares_.end(), [&](const Spare& s) {
        return s.w == w && s.h == h && s.lastUsed < frame_;
    });
    if (it == spares_.end()) return nullptr;
    SDL_Texture* t = it->texture;
    // place() adds the same bytes to soloBytes_, so taking a spare leaves textureBytes() as it
    // was.
    spareBytes_ -= bytesOf(w, h);
    spares_.erase(it);
    return t;
}

// No beforeChange_ call is needed here: freeSlot() made it when the texture became a spare, and a
// spare is not drawn until it is taken again.
void TextureAtlas::dropSpares(uint64_t before) {
    std::erase_if(spares_, [&](const Spare& s) {
        if (s.freed >= before) return false;
        SDL_DestroyTexture(s.texture);
        spareBytes_ -= bytesOf(s.w, s.h);
        return true;
    });
}

int TextureAtlas::soloCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const Slot& s) { return s.live && s.page < 0; }));
}

int TextureAtlas::liveSlots() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.live; }));
}

SDL_Texture* TextureAtlas::createTexture(int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        log::warnOnce("render.texture", std::string("render: cannot create a ") +
                                            std::to_string(w) + "x" + std::to_string(h) +
                                            " texture: " + SDL_GetError());
        return nullptr;
    }
    // Set up before any pixels are uploaded, since the texture's storage may be laid out anew
    // here.
    useWindowTexelOrder(renderer_, t);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// `data` must be packed without gaps, r.w pixels a row, as the pitch is taken from the rect.
void TextureAtlas::store(Slot& slot, const uint32_t* data) {
    const SDL_Rect& r = slot.view.rect;
    if (slot.page < 0 || !limits_.shadowPages) {
        SDL_UpdateTexture(slot.view.texture, &r, data, r.w * 4);
        return;
    }
    Page& page = pages_[static_cast<size_t>(slot.page)];
    const size_t n = static_cast<size_t>(r.w) * static_cast<size_t>(r.h);
    // The pixels are copied because `data` may be scratch_, which the next add() fills again, or
    // the caller's own buffer.
    page.pending.push_back({r, std::vector<uint32_t>(data, data + n)});
}

// An own texture matches no page and falls through: store() has already uploaded it.
void TextureAtlas::commit(SDL_Texture* texture) {
    for (Page& page : pages_) {
        if (page.texture != texture) continue;
        // In order: a slot freed and taken again this frame gets its latest picture.
        for (const Pending& p : page.pending) {
            SDL_UpdateTexture(texture, &p.rect, p.pixels.data(), p.rect.w * 4);
        }
        page.pending.clear();
        return;
    }
}

size_t TextureAtlas::pendingBytes() const {
    size_t n = 0;
    for (const Page& page : pages_) {
        for (const Pending& p : page.pending) n += p.pixels.size() * 4;
    }
    return n;
}

size_t TextureAtlas::pageBytes() const {
    return bytesOf(limits_.pageSize, limits_.pageSize);
}

// Pages count whole, however few pictures they hold: a 1024 x 1024 page is 4 MiB even with one
// icon on it. Pixels still pending are not counted.
size_t TextureAtlas::textureBytes() const {
    return soloBytes_ + spareBytes_ + static_cast<size_t>(livePages_) * pageBytes();
}

int TextureAtlas::pageCount() const { return livePages_; }

size_t TextureAtlas::drawnBytes() const {
    size_t n = 0;
    for (const Slot& s : slots_) {
        // touch() stamps the same field, so slots it marked this frame are counted too.
        if (s.live && s.lastUsed == frame_) {
            n += bytesOf(s.view.rect.w, s.view.rect.h);
        }
    }
    return n;
}

SlotHandle TextureAtlas::add(const uint32_t* pixels, int stride, int w, int h, bool ring,
                             bool straight) {
    if (!pixels || w <= 0 || h <= 0) return {};
    // Only an image that needs no change and has no row padding skips the copy, for instance w =
    // 100 with a stride of 400.
    if (!ring && !straight && stride == w * 4) return place(w, h, pixels);  // as it comes
    copyImage(pixels, stride / 4, w, h, ring, scratch_);
    // The slot's size includes the ring: 32 x 20 is placed as 34 x 22, and the alpha pass below
    // runs over that larger size.
    const int ow = ring ? w + 2 : w, oh = ring ? h + 2 : h;
    if (straight) unpremultiplyWithBleed(scratch_, ow, oh);
    return place(ow, oh, scratch_.data());
}

// Takes the first page with room, lowest index first. `slot` is changed only on success, so
// place() can try again with the same one.
bool TextureAtlas::placeOnPage(int w, int h, Slot& slot) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].texture) continue;
        if (auto spot = pages_[i].packer.allocate(w, h)) {
            slot.page = static_cast<int>(i);
            // The packer wants the shelf back when the slot is released.
            slot.shelf = spot->shelf;
            slot.view = {
                pages_[i].texture, {spot->x, spot->y, w, h}, limits_.pageSize, limits_.pageSize};
            return true;
        }
    }
    return false;
}

// Checks the page count but not the budget; a caller that minds the budget calls makeRoom() first.
// When the texture cannot be made, pages_ is left as it was.
bool TextureAtlas::addPage() {
    if (livePages_ >= limits_.maxPages) return false;
    SDL_Texture* t = createTexture(limits_.pageSize, limits_.pageSize);
    if (!t) return false;
    Page page{t, ShelfPacker(limits_.pageSize, limits_.pageSize), {}};
    // A destroyed page's entry is filled again rather than erased, because live slots hold page
    // indices that must not shift.
    auto spare = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
    if (spare != pages_.end()) {
        *spare = std::move(page);
    } else {
        pages_.push_back(std::move(page));
    }
    ++livePages_;
    return true;
}

SlotHandle TextureAtlas::place(int w, int h, const uint32_t* data) {
    if (w > maxSide_ || h > maxSide_) {
        log::warnOnce("render.too-large", "render: an image of " + std::to_string(w) + "x" +
                                              std::to_string(h) +
                                              " is larger than the largest texture");
        return {};
    }
    Slot slot;
    // The ring counts here: with the default limit a 256 x 256 image with a ring is 258 x 258 and
    // gets a texture of its own.
    const bool paged = w <= limits_.maxPagedSide && h <= limits_.maxPagedSide;
    bool placed = false;
    if (paged) {
        placed = placeOnPage(w, h, slot);
        // Full: make room from pictures not drawn for a while; then a new page if the budget
        // allows it; then from pictures not drawn lately, the longest unused first (a picture
        // not drawn in the last two frames is off the window); then a new page anyway.
        if (!placed) {
            evictIdle(true, limits_.idleFrames);
            placed = placeOnPage(w, h, slot);
        }
        // The order matters: makeRoom() evicts as it goes, so it runs only when the page limit
        // still allows a page.
        if (!placed && livePages_ < limits_.maxPages && makeRoom(pageBytes()) && addPage()) {
            placed = placeOnPage(w, h, slot);
        }
        // With the default idleFrames the steps are 30 and then 2. At frame 100 the last one frees
        // pictures drawn in frame 97 or before and keeps those of 98 and later.
        for (uint64_t idle : {limits_.idleFrames / 4, uint64_t{2}}) {
            if (placed) break;
            evictIdle(true, idle);
            placed = placeOnPage(w, h, slot);
        }
        if (!placed && addPage()) placed = placeOnPage(w, h, slot);
        // At most once a frame, since this also frees pictures drawn in this very frame. When the
        // pages fill up again, further images go to own textures instead of pushing each other
        // out.
        if (!placed && lastClearFrame_ != frame_) {
            // Every page is full of images drawn lately: start the pages afresh. Images
            // already queued this frame are drawn first, from the old contents.
            if (beforeChange_) beforeChange_();
            for (uint32_t i = 0; i < slots_.size(); ++i) {
                if (slots_[i].live && slots_[i].page >= 0) freeSlot(i);
            }
            lastClearFrame_ = frame_;
            placed = placeOnPage(w, h, slot);
        }
    }
    if (!placed) {
        // A texture of its own (also the way out when the pages are full this frame).
        const size_t bytes = bytesOf(w, h);
        // Runs before takeSpare(), so that a texture freed here can be taken at once if the size
        // matches. soloBudget only sets off this eviction; the image is placed even if the total
        // stays above it.
        if (soloBytes_ + bytes > limits_.soloBudget) evictIdle(false, limits_.idleFrames);
        SDL_Texture* t = takeSpare(w, h);
        if (!t) {
            // Only after takeSpare() found nothing, because makeRoom() may drop all the spares.
            // Its result is ignored: the picture is needed now, even over budget.
            makeRoom(bytes);
            t = createTexture(w, h);
        }
        if (!t) return {};
        slot.page = -1;
        slot.view = {t, {0, 0, w, h}, w, h};
        soloBytes_ += bytes;
    }
    store(slot, data);

    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // Read before the copy below overwrites it with 0. The first use gives 1, as 0 means no slot.
    // If slot 5 is freed and filled again, its generation goes from 1 to 2 and the old handle {5,
    // 1} no longer matches.
    const uint32_t gen = s.generation + 1;
    s = slot;
    s.generation = gen;
    s.live = true;
    s.lastUsed = frame_;
    return {index, gen};
}

void TextureAtlas::beginFrame(uint64_t frame) {
    frame_ = frame;
    // The test keeps the unsigned subtraction from wrapping, which would drop every spare in the
    // early frames. At frame 200 with spareFrames 60, spares freed before frame 140 go.
    if (frame_ > limits_.spareFrames) dropSpares(frame_ - limits_.spareFrames);
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].texture && pages_[i].packer.liveEntries() == 0) destroyPage(i);
    }
    // Empty pages are gone by now, so pictures are not evicted on their account. This is also
    // where a budget lowered by setBudget() takes effect.
    if (limits_.budget > 0 && textureBytes() > limits_.budget) makeRoom(0);
}

bool TextureAtlas::makeRoom(size_t extra) {
    if (limits_.budget == 0) return true;
    if (textureBytes() + extra <= limits_.budget) return true;
    dropSpares();  // unused: they go first
    if (textureBytes() + extra <= limits_.budget) return true;
    // Each own texture and each page, with the last frame any of its pictures was drawn.
    struct Unit {
        uint64_t lastUsed;
        int page;         // >= 0: a page
        uint32_t slot;    // else an own texture's slot
    };
    std::vector<Unit> units;
    std::vector<uint64_t> pageUsed(pages_.size(), 0);
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.live) continue;
        if (s.page < 0) {
            units.push_back({s.lastUsed, -1, i});
        } else {
            uint64_t& u = pageUsed[static_cast<size_t>(s.page)];
            // One recently drawn picture keeps its whole page. A page without pictures stays at 0
            // and sorts first.
            u = std::max(u, s.lastUsed);
        }
    }
    for (size_t p = 0; p < pages_.size(); ++p) {
        if (pages_[p].texture) units.push_back({pageUsed[p], static_cast<int>(p), 0});
    }
    std::sort(units.begin(), units.end(),
              [](const Unit& a, const Unit& b) { return a.lastUsed < b.lastUsed; });
    for (const Unit& u : units) {
        if (textureBytes() + extra <= limits_.budget) break;
        // With keepFrames 1 at frame 50, a unit drawn in frame 49 stays and one drawn in 48 may
        // go. The units are sorted, so all later ones are at least as recent and the loop can
        // stop.
        if (u.lastUsed + limits_.keepFrames >= frame_) break;  // drawn lately: kept
        if (u.page >= 0) {
            destroyPage(static_cast<size_t>(u.page));
        } else {
            // Not kept as a spare: a spare still counts in textureBytes(), so nothing would be
            // gained.
            freeSlot(u.slot, false);
        }
    }
    return textureBytes() + extra <= limits_.budget;
}

void TextureAtlas::destroyPage(size_t index) {
    Page& page = pages_[index];
    if (!page.texture) return;
    // The slots go first, while the packer they return their places to still exists; their handles
    // turn stale.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live && slots_[i].page == static_cast<int>(index)) freeSlot(i);
    }
    // Quads queued with the page are drawn before it goes.
    if (beforeChange_) beforeChange_();
    SDL_DestroyTexture(page.texture);
    // The entry stays as a placeholder so that other page indices hold. Its pending images are
    // dropped with it.
    page = Page{nullptr, ShelfPacker(1, 1), {}};
    --livePages_;
}

// The view is good only while the slot lives. A later add() can free even a slot drawn this frame,
// when place() starts the pages afresh, so look the slot up again after adding.
std::optional<SlotView> TextureAtlas::find(SlotHandle h) {
    if (h.empty() || h.index >= slots_.size()) return std::nullopt;
    Slot& s = slots_[h.index];
    if (!s.live || s.generation != h.generation) return std::nullopt;
    s.lastUsed = frame_;
    return s.view;
}

void TextureAtlas::touch(SlotHandle h) {
    if (h.empty() || h.index >= slots_.size()) return;
    Slot& s = slots_[h.index];
    if (s.live && s.generation == h.generation) s.lastUsed = frame_;
}

void TextureAtlas::release(SlotHandle h) {
    if (h.empty() || h.index >= slots_.size()) return;
    const Slot& s = slots_[h.index];
    // A stale handle is ignored, because its index may by now belong to another picture.
    if (!s.live || s.generation != h.generation) return;
    freeSlot(h.index);
}

void TextureAtlas::freeSlot(uint32_t index, bool spare) {
    Slot& s = slots_[index];
    // Keeps an index from entering freeSlots_ twice, which would give two pictures the same slot.
    if (!s.live) return;
    if (s.page >= 0) {
        // Only the place is given back. The page keeps its texture, even when empty, until
        // beginFrame() or makeRoom() destroys it.
        pages_[static_cast<size_t>(s.page)].packer.release({s.view.rect.x, s.view.rect.y, s.shelf}, s.view.rect.w);
    } else if (s.view.texture) {
        // Queued quads are drawn now, since the texture is about to be destroyed or handed to
        // another picture.
        if (beforeChange_) beforeChange_();
        const size_t bytes = bytesOf(s.view.rect.w, s.view.rect.h);
        soloBytes_ -= bytes;
        // A texture must fit whole in what is left of spareBytes: one of 3000 x 3000 takes 36
        // million bytes and is destroyed under the default of 24 MiB.
        if (spare && spareBytes_ + bytes <= limits_.spareBytes) {
            spares_.push_back({s.view.texture, s.view.rect.w, s.view.rect.h, frame_, s.lastUsed});
            spareBytes_ += bytes;
        } else {
            SDL_DestroyTexture(s.view.texture);
        }
    }
    // The generation is left alone; place() raises it when the slot is filled again.
    s.live = false;
    s.view = {};
    freeSlots_.push_back(index);
}

void TextureAtlas::evictIdle(bool pagedOnly, uint64_t idleFrames) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.live || (pagedOnly && s.page < 0)) continue;
        // Written as a sum because frame_ - idleFrames would wrap in the early frames.
        if (s.lastUsed + idleFrames < frame_) freeSlot(i);
    }
}

// Page textures outlive this call; the next beginFrame() finds them empty and destroys them.
void TextureAtlas::clear() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live) freeSlot(i, false);
    }
    dropSpares();
}

}  // namespace platform::render
