#include "platform/render/TextureAtlas.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/PixelOps.h"

namespace platform::render {

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, AtlasLimits limits)
    : renderer_(renderer), limits_(limits) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxSide_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    limits_.pageSize = std::min(limits_.pageSize, maxSide_);
    limits_.maxPagedSide = std::min(limits_.maxPagedSide, limits_.pageSize);
}

TextureAtlas::~TextureAtlas() {
    for (Slot& s : slots_) {
        if (s.live && s.page < 0 && s.view.texture) SDL_DestroyTexture(s.view.texture);
    }
    for (Page& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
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
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void TextureAtlas::store(Slot& slot, const uint32_t* data) {
    const SDL_Rect& r = slot.view.rect;
    if (slot.page < 0 || !limits_.shadowPages) {
        SDL_UpdateTexture(slot.view.texture, &r, data, r.w * 4);
        return;
    }
    Page& page = pages_[static_cast<size_t>(slot.page)];
    const size_t n = static_cast<size_t>(r.w) * static_cast<size_t>(r.h);
    page.pending.push_back({r, std::vector<uint32_t>(data, data + n)});
}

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

SlotHandle TextureAtlas::add(const uint32_t* pixels, int stride, int w, int h, bool ring,
                             bool straight) {
    if (!pixels || w <= 0 || h <= 0) return {};
    if (!ring && !straight && stride == w * 4) return place(w, h, pixels);  // as it comes
    copyImage(pixels, stride / 4, w, h, ring, scratch_);
    const int ow = ring ? w + 2 : w, oh = ring ? h + 2 : h;
    if (straight) unpremultiplyWithBleed(scratch_, ow, oh);
    return place(ow, oh, scratch_.data());
}

bool TextureAtlas::placeOnPage(int w, int h, Slot& slot) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (auto spot = pages_[i].packer.allocate(w, h)) {
            slot.page = static_cast<int>(i);
            slot.shelf = spot->shelf;
            slot.view = {
                pages_[i].texture, {spot->x, spot->y, w, h}, limits_.pageSize, limits_.pageSize};
            return true;
        }
    }
    return false;
}

SlotHandle TextureAtlas::place(int w, int h, const uint32_t* data) {
    if (w > maxSide_ || h > maxSide_) {
        log::warnOnce("render.too-large", "render: an image of " + std::to_string(w) + "x" +
                                              std::to_string(h) +
                                              " is larger than the largest texture");
        return {};
    }
    Slot slot;
    const bool paged = w <= limits_.maxPagedSide && h <= limits_.maxPagedSide;
    bool placed = false;
    if (paged) {
        placed = placeOnPage(w, h, slot);
        // Full: make room from pictures not drawn lately, the longest unused first (a
        // picture not drawn in the last two frames is off the window).
        for (uint64_t idle : {limits_.idleFrames, limits_.idleFrames / 4, uint64_t{2}}) {
            if (placed) break;
            evictIdle(true, idle);
            placed = placeOnPage(w, h, slot);
        }
        if (!placed && static_cast<int>(pages_.size()) < limits_.maxPages) {
            if (SDL_Texture* t = createTexture(limits_.pageSize, limits_.pageSize)) {
                pages_.push_back({t, ShelfPacker(limits_.pageSize, limits_.pageSize), {}});
                placed = placeOnPage(w, h, slot);
            }
        }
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
        if (soloBytes_ + static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > limits_.soloBudget) {
            evictIdle(false, limits_.idleFrames);
        }
        SDL_Texture* t = createTexture(w, h);
        if (!t) return {};
        slot.page = -1;
        slot.view = {t, {0, 0, w, h}, w, h};
        soloBytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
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
    const uint32_t gen = s.generation + 1;
    s = slot;
    s.generation = gen;
    s.live = true;
    s.lastUsed = frame_;
    return {index, gen};
}

std::optional<SlotView> TextureAtlas::find(SlotHandle h) {
    if (h.empty() || h.index >= slots_.size()) return std::nullopt;
    Slot& s = slots_[h.index];
    if (!s.live || s.generation != h.generation) return std::nullopt;
    s.lastUsed = frame_;
    return s.view;
}

void TextureAtlas::release(SlotHandle h) {
    if (h.empty() || h.index >= slots_.size()) return;
    const Slot& s = slots_[h.index];
    if (!s.live || s.generation != h.generation) return;
    freeSlot(h.index);
}

void TextureAtlas::freeSlot(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live) return;
    if (s.page >= 0) {
        pages_[static_cast<size_t>(s.page)].packer.release(s.shelf);
    } else if (s.view.texture) {
        if (beforeChange_) beforeChange_();
        SDL_DestroyTexture(s.view.texture);
        soloBytes_ -= static_cast<size_t>(s.view.rect.w) * static_cast<size_t>(s.view.rect.h) * 4;
    }
    s.live = false;
    s.view = {};
    freeSlots_.push_back(index);
}

void TextureAtlas::evictIdle(bool pagedOnly, uint64_t idleFrames) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.live || (pagedOnly && s.page < 0)) continue;
        if (s.lastUsed + idleFrames < frame_) freeSlot(i);
    }
}

void TextureAtlas::clear() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live) freeSlot(i);
    }
}

}  // namespace platform::render
