#include "platform/render/Compositor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TreePainter.h"
#include "platform/render/NodeCache.h"
#include "platform/render/Signature.h"

namespace platform::render {

namespace {

uint64_t nextCompositorId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

AtlasLimits forRenderer(AtlasLimits limits, bool software) {
    limits.shadowPages = !software;
    return limits;
}

bool axisAligned(const Matrix& m) { return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9; }

SDL_Rect toSdl(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

Rect moved(const Rect& r, double dx, double dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

// `r` grown to whole pixels.
Rect roundedOut(const Rect& r) {
    const double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

bool sameLinear(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

// Inside a layer, a node's pixels do not depend on what part of the layer is surveyed.
const Rect kEverywhere{-1e9, -1e9, 2e9, 2e9};

// Blend modes whose result in a transparent tile, laid over the window, is what drawing
// them on the window gives.
bool composesInTile(BlendMode m) { return m == BlendMode::Normal || m == BlendMode::Layer; }

// At most this many tiles a frame are made for the part being drawn; the rest of it is
// drawn directly until its tiles come (a jump to another place of a layer).
constexpr int kTilesNeededPerFrame = 6;
// Tiles made a frame ahead of a layer's motion.
constexpr int kTilesAheadPerFrame = 1;

// A scroll rectangle's device box (axis-aligned here), on whole pixels.
Rect scrollBox(const Rect& sr, const Matrix& toDevice) {
    const Rect d = toDevice.apply(sr);
    const double l = std::round(d.x), t = std::round(d.y);
    return {l, t, std::round(d.right()) - l, std::round(d.bottom()) - t};
}

}  // namespace

// `self`: the flattened object itself, whose own transform, alpha, visibility and blend are
// applied when its picture is drawn and so do not change the picture. Masks of masks are
// not followed (the painter does not apply them either), so mask cycles end.
void hashNode(Signature& s, const DisplayObject& obj, bool self, bool inMask) {
    s.add(&obj);
    s.add(obj.contentVersion());
    if (!self) {
        s.add(obj.localMatrix());
        s.add(obj.alpha());
        s.add(static_cast<uint64_t>(obj.visible()));
        s.add(static_cast<uint64_t>(obj.blendMode()));
    }
    s.add(static_cast<uint64_t>(obj.cacheAsBitmap()));
    if (const auto& sr = obj.scrollRect()) {
        for (double v : {sr->x, sr->y, sr->width, sr->height}) s.add(v);
    }
    for (const Filter& f : obj.filters()) {
        if (const auto* b = std::get_if<BlurFilter>(&f)) {
            s.add(b->blurX);
            s.add(b->blurY);
            s.add(static_cast<uint64_t>(b->quality));
        }
    }
    if (const auto& mask = obj.mask(); mask && !inMask) {
        s.add(mask.get());
        // Where the mask is, seen from this object.
        s.add(obj.concatenatedMatrix().inverted() * mask->concatenatedMatrix());
        hashNode(s, *mask, true, true);
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        s.add(static_cast<uint64_t>(c->numChildren()));
        for (const auto& child : c->children()) hashNode(s, *child, false, inMask);
    }
}

Compositor::Compositor(SDL_Renderer* renderer, bool allowPremultiplied, AtlasLimits limits)
    : renderer_(renderer),
      id_(nextCompositorId()),
      software_(isSoftware(renderer)),
      blending_(renderer, allowPremultiplied),
      atlas_(std::make_shared<TextureAtlas>(renderer, forRenderer(limits, software_))),
      direct_(std::make_unique<DirectTextures>(renderer)),
      batch_(renderer),
      tilePool_(std::make_shared<TilePool>(renderer, LayerCache::kSide)) {
    atlas_->setBeforeChange([this] { batch_.flush(); });
    batch_.setBeforeDraw([this](SDL_Texture* t) { atlas_->commit(t); });
}

Compositor::~Compositor() {
    atlas_->setBeforeChange(nullptr);
    // Layers that outlive this compositor must not give their tiles back to it.
    for (const auto& weak : tiledLayers_) {
        if (auto cache = weak.lock(); cache && cache->layer) cache->layer->releaseAll();
    }
}

bool Compositor::compose(const DisplayObject& root, int width, int height, uint32_t background,
                         const ComposeOptions& options) {
    ++frame_;
    options_ = options;
    atlas_->beginFrame(frame_);
    direct_->sweep();
    stats_ = {};
    batch_.resetCounters();
    softwareCopies_ = 0;
    view_ = {0, 0, static_cast<double>(std::max(width, 0)),
             static_cast<double>(std::max(height, 0))};

    // What changed since the last frame.
    damage_.clear();
    covers_.clear();
    warm_.clear();
    warmRegion_ = view_.grown(std::max(0.0, options.warmMargin));
    layers_.clear();
    book_ = nullptr;
    surveyInside(root, Matrix{}, 1.0, view_, view_, warmRegion_, 0);
    for (const Drawn& d : drawnBefore_) {
        auto cache = d.cache.lock();
        if (cache && cache->window.seenFrame == frame_) continue;
        damage_.add(d.box, view_);  // gone from the window: removed, hidden or moved away
        if (cache) cache->window.recorded = false;
    }
    drawnBefore_.swap(drawn_);
    drawn_.clear();
    releaseUnseenLayers();

    std::vector<Rect> boxes;
    const double viewArea = view_.width * view_.height;
    if (!options.whole) {
        boxes = damage_.merged(options.maxBoxes);
        if (boxes.empty()) {
            warmUp();
            stats_.layerTilesHeld = tilePool_->held();
            return false;
        }
        if (DamageRegion::area(boxes) > options.wholeShare * viewArea) boxes.clear();
    }
    stats_.whole = boxes.empty();
    if (boxes.empty()) boxes.push_back(view_);
    stats_.boxes = static_cast<int>(boxes.size());
    stats_.redrawnShare = viewArea > 0 ? DamageRegion::area(boxes) / viewArea : 0;
    stats_.drawnBounds = boxes.front();
    for (const Rect& box : boxes) stats_.drawnBounds = stats_.drawnBounds.united(box);

    updateLayers(boxes);
    SDL_RenderSetViewport(renderer_, nullptr);
    for (const Rect& box : boxes) {
        setClip(box);
        viewClip_ = view_;
        if (!DamageRegion::covered(box, covers_)) {
            clearBox(box, background);
        } else {
            ++stats_.clearsSkipped;
        }
        drawInside(root, Matrix{}, 1.0);
    }
    batch_.flush();
    setClip(view_);
    warmUp();
    stats_.quads = batch_.quads() + softwareCopies_;
    stats_.drawCalls = batch_.drawCalls() + softwareCopies_;
    stats_.layerTilesHeld = tilePool_->held();
    return true;
}

void Compositor::clearBox(const Rect& r, uint32_t background) {
    batch_.flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((background >> 16) & 0xFF),
                           static_cast<Uint8>((background >> 8) & 0xFF),
                           static_cast<Uint8>(background & 0xFF), 255);
    if (r == view_) {
        SDL_RenderClear(renderer_);
    } else {
        const SDL_Rect sr = toSdl(r);
        SDL_RenderFillRect(renderer_, &sr);
    }
}

void Compositor::addDamage(const Rect& box) {
    if (book_) {
        if (!box.isEmpty()) book_->damage.push_back(box);
    } else {
        damage_.add(box, view_);
    }
}

void Compositor::note(const DisplayObject& obj, const Rect& box, uint64_t key) {
    const auto cache = cacheFor(obj);
    // On the window: its pictures stay within the texture budget even when not drawn again.
    cache->leaf.touch(*atlas_);
    cache->flat.touch(*atlas_);
    NodeCache::Record& rec = book_ ? cache->inLayer : cache->window;
    const bool here = rec.recorded && rec.book == book_;
    if (!here || rec.key != key || rec.box != box) {
        if (here) addDamage(rec.box);
        addDamage(box);
        rec.recorded = true;
        rec.key = key;
        rec.box = box;
    }
    rec.seenFrame = frame_;
    rec.book = book_;
    (book_ ? book_->drawn : drawn_).push_back({cache, box});
}

void Compositor::surveyChild(const DisplayObject& obj, const Matrix& parentToDevice,
                             double parentAlpha, const Rect& clip, const Rect& keyClip,
                             const Rect& warmClip, uint64_t path) {
    if (!obj.visible() || obj.isMask()) return;
    const double alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;
    const auto& paint = obj.paintBounds();
    if (!paint) return;
    const Matrix toDevice = parentToDevice * obj.localMatrix();
    const Rect reach = toDevice.apply(*paint).grown(2);
    const bool seen = reach.intersects(clip);
    if (!seen) {
        ++stats_.culled;
        if (!reach.intersects(warmClip)) return;
    }
    const bool flattened = needsFlattening(obj) || (obj.scrollRect() && !axisAligned(toDevice));
    if (!flattened && seen && !book_ && obj.cachedLayer() &&
        surveyLayer(obj, toDevice, alpha, clip, warmClip, path)) {
        return;
    }
    if (flattened) {
        if (!seen) return;
        if (book_ && !composesInTile(obj.blendMode())) book_->foreignBlend = true;
        Signature sig;
        hashNode(sig, obj, true);
        Signature key;
        key.add(sig.h);
        key.add(toDevice);
        key.add(alpha);
        key.add(static_cast<uint64_t>(obj.blendMode()));
        for (double v : {keyClip.x, keyClip.y, keyClip.width, keyClip.height}) key.add(v);
        key.add(path);
        note(obj, reach.intersection(keyClip), key.h);
        cacheFor(obj)->signature = sig.h;
        return;
    }
    surveyInside(obj, toDevice, alpha, seen ? clip : Rect{}, keyClip, warmClip, path);
}

void Compositor::surveyInside(const DisplayObject& obj, const Matrix& toDevice, double alpha,
                              const Rect& clip, const Rect& keyClip, const Rect& warmClip,
                              uint64_t path) {
    Rect inner = clip, innerKey = keyClip, innerWarm = warmClip;
    if (const auto& sr = obj.scrollRect()) {
        const Rect box = scrollBox(*sr, toDevice);
        inner = box.intersection(clip);
        innerKey = box.intersection(keyClip);
        innerWarm = box.intersection(warmClip);
        if (inner.isEmpty() && innerWarm.isEmpty()) return;
    }
    if (const auto own = obj.ownBounds(); own && !own->isEmpty()) {
        const Rect reach = toDevice.apply(*own).grown(2);
        if (reach.intersects(inner)) {
            Signature key;
            key.add(obj.contentVersion());
            key.add(toDevice);
            key.add(alpha);
            for (double v : {innerKey.x, innerKey.y, innerKey.width, innerKey.height}) key.add(v);
            key.add(path);
            note(obj, reach.intersection(innerKey), key.h);
            const auto cache = cacheFor(obj);
            const Bitmap* streamed = DirectPicture::takes(obj, toDevice);
            std::vector<Rect> covers;
            if (streamed) {
                if (auto cover = cache->direct.opaqueBox(*streamed, toDevice, alpha)) covers.push_back(*cover);
            } else {
                cache->leaf.opaqueBoxes(obj, toDevice, alpha, covers);
            }
            for (const Rect& cover : covers) {
                const Rect c = cover.intersection(innerKey);
                if (!c.isEmpty()) (book_ ? book_->covers : covers_).push_back(c);
            }
            // In a layer, what is surveyed but not shown yet is drawn into tiles ahead of
            // the window: its pictures are made ahead too.
            if (book_ && !reach.intersects(layerShown_) && reach.intersects(innerWarm) && !streamed) {
                warm_.push_back({&obj, layerToDevice_ * toDevice});
            }
        } else if (reach.intersects(innerWarm) && !DirectPicture::takes(obj, toDevice)) {
            warm_.push_back({&obj, book_ ? layerToDevice_ * toDevice : toDevice});
        }
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        const uint64_t inside = childrenPath(*c, path);
        for (const auto& child : c->children()) {
            surveyChild(*child, toDevice, alpha, inner, innerKey, innerWarm, inside);
        }
    }
}

uint64_t Compositor::childrenPath(const DisplayObjectContainer& c, uint64_t path) {
    const auto cache = cacheFor(c);
    const auto& children = c.children();
    bool same = cache->order.size() == children.size();
    for (size_t i = 0; same && i < children.size(); ++i) same = cache->order[i] == children[i].get();
    if (!same) {
        // Children added or removed change only their own boxes; children that changed
        // places among the others change the drawing order of everything in the group.
        std::unordered_map<const DisplayObject*, size_t> place;
        for (size_t i = 0; i < children.size(); ++i) place.emplace(children[i].get(), i);
        size_t last = 0;
        bool first = true, kept = true;
        for (const DisplayObject* o : cache->order) {
            const auto it = place.find(o);
            if (it == place.end()) continue;
            if (!first && it->second < last) {
                kept = false;
                break;
            }
            last = it->second;
            first = false;
        }
        if (!kept) ++cache->orderEpoch;
        cache->order.clear();
        for (const auto& child : children) cache->order.push_back(child.get());
    }
    return mixed(mixed(path, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&c))), cache->orderEpoch);
}

void Compositor::warmUp() {
    double budget = warm_.empty() ? 0 : options_.warmPixels;
    for (const Warm& w : warm_) {
        if (budget <= 0) break;
        const auto own = w.obj->ownBounds();
        if (!own) continue;
        const int before = stats_.rasterised;
        cacheFor(*w.obj)->leaf.warm(*this, *w.obj, *own, w.toDevice, warmRegion_, budget);
        stats_.warmed += stats_.rasterised - before;
    }
    warm_.clear();
}

void Compositor::emit(const SlotView& view, const SDL_FRect& src, const Point (&corners)[4],
                      BlendMode mode, double alpha, bool nearest, bool opaque) {
    auto sdlMode = blending_.mode(mode);
    if (!sdlMode) {
        log::warnOnce("render.blend." + std::to_string(static_cast<int>(mode)),
                      "render: this renderer cannot draw blend mode " +
                          std::to_string(static_cast<int>(mode)) +
                          " outside a layer; the object is not shown");
        return;
    }
    if (opaque && mode == BlendMode::Normal && alpha >= 1) {
        sdlMode = SDL_BLENDMODE_NONE;
        ++stats_.opaqueQuads;
        if (inTile_) {
            // Opaque copies are axis-aligned on whole pixels.
            const Rect r = Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                                corners[2].y - corners[0].y}.intersection(clip_);
            if (!r.isEmpty()) tileOpaque_.push_back(r);
        }
    }
    if (nearest) ++stats_.nearestQuads;
    const SDL_Color tint = blending_.tint(alpha, mode);
    if (software_ && emitSoftware(view, src, corners, *sdlMode, tint)) return;
    batch_.add(view.texture, *sdlMode, corners, src, view.texW, view.texH, tint, nearest);
}

bool Compositor::emitSoftware(const SlotView& view, const SDL_FRect& src, const Point (&corners)[4],
                              SDL_BlendMode mode, SDL_Color tint) {
    const Point u = corners[1] - corners[0];
    const Point v = corners[3] - corners[0];
    if (u.y == 0 && v.x == 0) {
        // Axis-aligned: SDL copies it; at whole pixels it lands where it should.
        Point snapped[4];
        for (int i = 0; i < 4; ++i) {
            snapped[i] = {std::round(corners[i].x), std::round(corners[i].y)};
        }
        batch_.add(view.texture, mode, snapped, src, view.texW, view.texH, tint);
        return true;
    }
    const double w = u.length(), h = v.length();
    if (w <= 0 || h <= 0 || std::abs(u.x * v.x + u.y * v.y) > 1e-6 * w * h) {
        return false;  // skewed: only triangles can draw it
    }
    // Turned (and maybe mirrored): SDL's rotation is smoothed and placed to the sub-pixel,
    // where its triangles are sampled at the nearest pixel and land up to two pixels off.
    batch_.flush();
    const double angle = std::atan2(u.y, u.x) * 180.0 / std::numbers::pi;
    const bool mirrored = u.x * v.y - u.y * v.x < 0;
    const Point centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    const SDL_Rect from{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                        static_cast<int>(src.h)};
    atlas_->commit(view.texture);
    SDL_SetTextureBlendMode(view.texture, mode);
    SDL_SetTextureAlphaMod(view.texture, tint.a);
    SDL_SetTextureColorMod(view.texture, tint.r, tint.g, tint.b);
    SDL_RenderCopyExF(renderer_, view.texture, &from, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureAlphaMod(view.texture, 255);
    SDL_SetTextureColorMod(view.texture, 255, 255, 255);
    ++softwareCopies_;
    return true;
}

SlotHandle Compositor::upload(const uint32_t* pixels, int stride, int w, int h, bool ring,
                              BlendMode mode) {
    ++stats_.uploads;
    return atlas_->add(pixels, stride, w, h, ring, !blending_.premultipliedPixels(mode));
}

std::shared_ptr<NodeCache> Compositor::cacheFor(const DisplayObject& obj) {
    std::shared_ptr<void>& slot = obj.renderCache();
    auto cache = std::static_pointer_cast<NodeCache>(slot);
    if (!cache || cache->owner != id_) {
        cache = std::make_shared<NodeCache>(id_, atlas_);
        slot = cache;
    }
    return cache;
}

void Compositor::setClip(const Rect& r) {
    batch_.flush();
    clip_ = r;
    if (r == view_ && !inTile_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        const SDL_Rect sr = toSdl(r);
        SDL_RenderSetClipRect(renderer_, &sr);
    }
}

void Compositor::drawChild(const DisplayObject& obj, const Matrix& parentToDevice,
                           double parentAlpha) {
    if (!obj.visible() || obj.isMask()) return;
    const double alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;
    const auto& paint = obj.paintBounds();
    if (!paint) return;
    const Matrix toDevice = parentToDevice * obj.localMatrix();
    // The whole subtree misses the part being drawn: skip it unvisited.
    if (!toDevice.apply(*paint).grown(2).intersects(clip_)) return;
    if (needsFlattening(obj) || (obj.scrollRect() && !axisAligned(toDevice))) {
        drawFlattened(obj, toDevice, alpha);
        return;
    }
    if (obj.cachedLayer() && !inTile_) {
        if (LayerCache* layer = tilesOf(obj)) {
            drawLayer(obj, *layer);
            return;
        }
    }
    drawInside(obj, toDevice, alpha);
}

void Compositor::drawInside(const DisplayObject& obj, const Matrix& toDevice, double alpha) {
    const Rect outer = clip_, outerView = viewClip_;
    bool clipped = false;
    if (const auto& sr = obj.scrollRect()) {
        // Axis-aligned here (others are flattened): the rectangle maps to a device box.
        const Rect box = scrollBox(*sr, toDevice);
        const Rect inner = box.intersection(outer);
        if (inner.isEmpty()) return;
        viewClip_ = box.intersection(outerView);
        if (inner != outer) {
            setClip(inner);
            clipped = true;
        }
    }
    if (const auto own = obj.ownBounds(); own && !own->isEmpty()) {
        const auto cache = cacheFor(obj);
        const Bitmap* streamed = DirectPicture::takes(obj, toDevice);
        if (!streamed || !cache->direct.draw(*this, *streamed, toDevice, alpha)) {
            cache->leaf.draw(*this, obj, *own, toDevice, alpha);
        }
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        for (const auto& child : c->children()) drawChild(*child, toDevice, alpha);
    }
    if (clipped) setClip(outer);
    viewClip_ = outerView;
}

void Compositor::drawFlattened(const DisplayObject& obj, const Matrix& toDevice, double alpha) {
    const auto cache = cacheFor(obj);
    uint64_t signature = cache->signature;
    if (cache->window.seenFrame != frame_ && cache->inLayer.seenFrame != frame_) {
        Signature s;
        hashNode(s, obj, true);
        signature = s.h;
    }
    cache->flat.draw(*this, obj, toDevice, alpha, signature);
}

}  // namespace platform::render

// --- cached layers --------------------------------------------------------------------------

namespace platform::render {

double Compositor::aheadMargin() const {
    return std::clamp(options_.warmMargin / 2, 256.0, 1024.0);
}

bool Compositor::surveyLayer(const DisplayObject& obj, const Matrix& toDevice, double alpha,
                             const Rect& clip, const Rect& warmClip, uint64_t path) {
    if (!blending_.premultiplied() || software_ || !toDevice.invertible()) return false;
    const auto& paint = obj.paintBounds();
    if (!paint) return false;
    const auto cache = cacheFor(obj);
    if (!cache->layer) cache->layer = std::make_unique<LayerCache>(tilePool_);
    LayerCache& layer = *cache->layer;
    Matrix linear = toDevice;
    linear.tx = linear.ty = 0;
    // A new linear part: tiles are made again once it holds still for a frame (not every
    // frame of a zoom).
    const bool known = layer.linearSet;
    const bool same = known && sameLinear(linear, layer.linear);
    const bool still = !known || same;
    if (!same) {
        layer.releaseAll();
        layer.linear = linear;
        layer.linearSet = true;
        layer.drawnBefore.clear();
    }
    const Point at{std::round(toDevice.tx), std::round(toDevice.ty)};
    layer.lastAt = layer.surveyed + 1 == frame_ ? layer.at : at;
    layer.at = at;
    layer.surveyed = frame_;
    layer.clip = clip;
    layer.paint = roundedOut(linear.apply(*paint));
    layer.foreignBlend = false;
    layer.damage.clear();
    layer.covers.clear();
    layer.drawn.clear();
    layers_.push_back({&obj, cache});

    // The layer's own space: everything that may be in a kept tile is surveyed.
    const Rect clipL = moved(clip, -at.x, -at.y);
    const Rect surveyed = clipL.grown(aheadMargin() + 1.5 * LayerCache::kSide);
    const size_t warmBefore = warm_.size();
    book_ = &layer;
    layerToDevice_ = Matrix::translation(at.x, at.y);
    layerShown_ = clipL;
    surveyInside(obj, linear, 1.0, surveyed, kEverywhere, moved(warmClip, -at.x, -at.y), 0);
    book_ = nullptr;
    for (const Drawn& d : layer.drawnBefore) {
        auto node = d.cache.lock();
        const bool mine = node && node->inLayer.book == &layer;
        if (mine && node->inLayer.seenFrame == frame_) continue;
        if (!d.box.isEmpty()) layer.damage.push_back(d.box);
        if (mine) node->inLayer.recorded = false;
    }
    layer.drawnBefore.swap(layer.drawn);
    layer.drawn.clear();
    for (const Rect& r : layer.damage) layer.markDirty(r);

    layer.asTiles = still && alpha >= 1 && !layer.foreignBlend;
    if (!layer.asTiles) {
        warm_.erase(warm_.begin() + static_cast<std::ptrdiff_t>(warmBefore), warm_.end());
        return false;
    }
    // On the window the layer is one node that changes where it moves; what changed inside
    // it is damage where the window shows it.
    Signature key;
    key.add(uint64_t{0x1a7e4});
    key.add(Matrix{linear.a, linear.b, linear.c, linear.d, at.x, at.y});
    for (double v : {clip.x, clip.y, clip.width, clip.height}) key.add(v);
    key.add(path);
    note(obj, moved(layer.paint, at.x, at.y).intersection(clip), key.h);
    for (const Rect& r : layer.damage) damage_.add(moved(r, at.x, at.y).intersection(clip), view_);
    for (const Rect& r : layer.covers) {
        const Rect c = moved(r, at.x, at.y).intersection(clip);
        if (!c.isEmpty()) covers_.push_back(c);
    }
    // Opaque tiles are copied without blending: what they cover needs no clear.
    for (const LayerCache::Tile& t : layer.tiles()) {
        if (!t.made || t.opaque.isEmpty() || t.dirty.intersects(t.opaque)) continue;
        const Rect c = moved(t.opaque, at.x, at.y).intersection(clip);
        if (!c.isEmpty()) covers_.push_back(c);
    }
    return true;
}

void Compositor::releaseUnseenLayers() {
    std::vector<std::weak_ptr<NodeCache>> next;
    for (const auto& weak : tiledLayers_) {
        auto cache = weak.lock();
        if (!cache || !cache->layer) continue;
        if (cache->layer->surveyed == frame_) continue;  // listed again below
        // Not surveyed: what changed in it meanwhile is not known, so its tiles go.
        cache->layer->releaseAll();
        cache->layer->linearSet = false;
        cache->layer->drawnBefore.clear();
    }
    for (const SurveyedLayer& l : layers_) next.push_back(l.cache);
    tiledLayers_.swap(next);
}

LayerCache* Compositor::tilesOf(const DisplayObject& obj) {
    const auto cache = std::static_pointer_cast<NodeCache>(obj.renderCache());
    if (!cache || cache->owner != id_ || !cache->layer) return nullptr;
    LayerCache* layer = cache->layer.get();
    return layer->surveyed == frame_ && layer->asTiles ? layer : nullptr;
}

void Compositor::updateLayers(const std::vector<Rect>& boxes) {
    for (const SurveyedLayer& l : layers_) {
        LayerCache& layer = *l.cache->layer;
        if (!layer.asTiles) continue;
        const Point at = layer.at;
        const Rect shown = moved(layer.clip, -at.x, -at.y).intersection(layer.paint);
        const double ahead = aheadMargin();
        layer.releaseOutside(shown.grown(ahead + LayerCache::kSide / 2.0));
        // What the boxes show of the layer.
        int budget = kTilesNeededPerFrame;
        for (const Rect& box : boxes) {
            const Rect need = moved(box.intersection(layer.clip), -at.x, -at.y).intersection(layer.paint);
            LayerCache::forCells(need, [&](int col, int row) {
                LayerCache::Tile* tile = layer.find(col, row);
                if (tile && tile->made) {
                    if (tile->dirty.intersects(need)) paintTile(*l.obj, layer, *tile, tile->dirty);
                    return;
                }
                if (budget <= 0) return;  // drawn directly this frame
                --budget;
                paintTile(*l.obj, layer, layer.tileAt(col, row), LayerCache::tileRect(col, row));
            });
        }
        // Ahead of the motion (on both sides while it holds still): the nearest missing tile,
        // or while it moves one to draw again, which it will need soon.
        const double dx = at.x - layer.lastAt.x, dy = at.y - layer.lastAt.y;
        const bool moving = dx != 0 || dy != 0;
        Rect region = shown;
        const auto extend = [&](double d, double& lo, double& size) {
            if (d <= 0) size += ahead;  // moving left (or up): what comes in lies right (below)
            if (d >= 0) {
                lo -= ahead;
                size += ahead;
            }
        };
        extend(dx, region.x, region.width);
        extend(dy, region.y, region.height);
        region = region.intersection(layer.paint);
        for (int n = 0; n < kTilesAheadPerFrame; ++n) {
            int bestCol = 0, bestRow = 0;
            double best = -1;
            const Point centre{shown.x + shown.width / 2, shown.y + shown.height / 2};
            LayerCache::forCells(region, [&](int col, int row) {
                const LayerCache::Tile* tile = layer.find(col, row);
                const Rect r = LayerCache::tileRect(col, row);
                if (tile && tile->made && (!moving || tile->dirty.isEmpty() || r.intersects(shown))) return;
                const double ddx = r.x + r.width / 2 - centre.x, ddy = r.y + r.height / 2 - centre.y;
                const double d = ddx * ddx + ddy * ddy;
                if (best < 0 || d < best) {
                    best = d;
                    bestCol = col;
                    bestRow = row;
                }
            });
            if (best < 0) break;
            LayerCache::Tile& tile = layer.tileAt(bestCol, bestRow);
            paintTile(*l.obj, layer, tile, tile.made ? tile.dirty : LayerCache::tileRect(bestCol, bestRow));
        }
    }
}

bool Compositor::paintTile(const DisplayObject& obj, LayerCache& layer, LayerCache::Tile& tile, Rect part) {
    auto pool = layer.pool().lock();
    if (!pool) return false;
    if (!tile.texture) {
        tile.texture = pool->take();
        tile.made = false;
        if (!tile.texture) {
            log::warnOnce("render.layer-tile", std::string("render: no texture for a layer tile (") +
                                                   SDL_GetError() + "); the layer is drawn directly there");
            return false;
        }
        SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_NONE);
    }
    const Rect cell = LayerCache::tileRect(tile.col, tile.row);
    if (!tile.made) part = cell;
    part = roundedOut(part).intersection(cell);
    if (part.isEmpty()) return true;
    batch_.flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, tile.texture) != 0) {
        log::warnOnce("render.layer-target", std::string("render: cannot draw into a layer tile (") +
                                                 SDL_GetError() + "); the layer is drawn directly there");
        return false;
    }
    const Rect savedClip = clip_, savedView = viewClip_;
    inTile_ = true;
    const Rect local = moved(part, -cell.x, -cell.y);
    clip_ = local;
    viewClip_ = {0, 0, static_cast<double>(LayerCache::kSide), static_cast<double>(LayerCache::kSide)};
    const SDL_Rect sr = toSdl(local);
    SDL_RenderSetClipRect(renderer_, &sr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &sr);
    tileOpaque_.clear();
    drawInside(obj, Matrix::translation(-cell.x, -cell.y) * layer.linear, 1.0);
    batch_.flush();
    // What of the tile is opaque now: the part painted whole that its opaque copies cover.
    const auto opaqueIn = [&](const Rect& r) {
        const Rect l = moved(r, -cell.x, -cell.y);
        return !l.isEmpty() && DamageRegion::covered(l, tileOpaque_);
    };
    Rect around;
    for (const Rect& r : tileOpaque_) around = around.isEmpty() ? r : around.united(r);
    const Rect fresh = moved(around, cell.x, cell.y).intersection(part).intersection(layer.paint);
    Rect opaque = tile.made ? tile.opaque : Rect{};
    if (const Rect touched = part.intersection(opaque); !touched.isEmpty() && !opaqueIn(touched)) opaque = {};
    if (opaqueIn(fresh)) {
        // Joined with what was opaque before where the two make one rectangle.
        const Rect joined = opaque.isEmpty() ? fresh : opaque.united(fresh);
        if (DamageRegion::covered(joined, {opaque, fresh})) {
            opaque = joined;
        } else if (fresh.width * fresh.height > opaque.width * opaque.height) {
            opaque = fresh;
        }
    }
    tile.opaque = opaque;
    SDL_SetRenderTarget(renderer_, previous);
    inTile_ = false;
    clip_ = savedClip;
    viewClip_ = savedView;
    if (tile.made) {
        ++stats_.layerTilesRedrawn;
    } else {
        ++stats_.layerTilesMade;
    }
    tile.made = true;
    tile.dirty = {};
    return true;
}

void Compositor::drawLayer(const DisplayObject& obj, LayerCache& layer) {
    const Point at = layer.at;
    const Rect shown = moved(clip_, -at.x, -at.y).intersection(layer.paint);
    const Matrix snappedToDevice = Matrix::translation(at.x, at.y) * layer.linear;
    LayerCache::forCells(shown, [&](int col, int row) {
        const Rect cell = LayerCache::tileRect(col, row);
        const Rect part = cell.intersection(shown);
        if (part.isEmpty()) return;
        const LayerCache::Tile* tile = layer.find(col, row);
        if (!tile || !tile->made || !tile->texture || tile->dirty.intersects(part)) {
            // No tile yet: this part is drawn as the tile would have been.
            const Rect outer = clip_;
            setClip(moved(part, at.x, at.y).intersection(outer));
            drawInside(obj, snappedToDevice, 1.0);
            setClip(outer);
            ++stats_.layerDirectParts;
            return;
        }
        const SlotView view{tile->texture, {0, 0, LayerCache::kSide, LayerCache::kSide}, LayerCache::kSide,
                            LayerCache::kSide};
        const SDL_FRect src{static_cast<float>(part.x - cell.x), static_cast<float>(part.y - cell.y),
                            static_cast<float>(part.width), static_cast<float>(part.height)};
        const Rect d = moved(part, at.x, at.y);
        const Point q[4] = {{d.x, d.y}, {d.right(), d.y}, {d.right(), d.bottom()}, {d.x, d.bottom()}};
        const bool opaque = tile->opaque.intersection(part) == part || DamageRegion::covered(part, layer.covers);
        emit(view, src, q, BlendMode::Normal, 1.0, true, opaque);
        ++stats_.layerTileCopies;
    });
}

}  // namespace platform::render
