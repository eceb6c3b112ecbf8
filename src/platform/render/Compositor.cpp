/*
 * Draws a display tree while repainting only the parts of the window that changed. compose() first
 * surveys the tree and gives what is on the window a key and a device box; a new key, a new box or
 * an object that has gone adds damage. The damage is merged into boxes, the pictures they need are
 * painted ahead on a thread pool, and the tree is walked once per box under that clip. Survey and
 * drawing must agree on visibility, clipping and flattening, or changes go unnoticed. What lasts
 * between frames sits in the NodeCache held by each object.
 */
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
#include "platform/render/PaintPool.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Signature.h"

namespace platform::render {

namespace {

// Ids are not reused, so a cache left on an object by a destroyed compositor cannot pass for one
// of a newer compositor, as it could if addresses were compared.
uint64_t nextCompositorId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

AtlasLimits forRenderer(AtlasLimits limits, bool software) {
    limits.shadowPages = !software;
    return limits;
}

SDL_Rect toSdl(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

// A scroll rectangle's device box (axis-aligned here), on whole pixels.
Rect scrollBox(const Rect& sr, const Matrix& toDevice) {
    const Rect d = toDevice.apply(sr);
    // The edges are rounded rather than the size, so boxes that share an edge still meet without a
    // gap: x 0.4 with width 10.2 ends at 10.6 and covers pixels 0 to 11.
    const double l = std::round(d.x), t = std::round(d.y);
    return {l, t, std::round(d.right()) - l, std::round(d.bottom()) - t};
}

// The device box a leaf's own content may change: its picture's box, or for a turned
// leaf the box of what it draws (a turning wheel's stays its diameter wide, where its
// picture's corners would sweep a box up to 1.41 times wider), one pixel wider for the
// smoothed edge that content has inside its picture.
Rect ownReach(const DisplayObject& obj, const Rect& own, const Matrix& toDevice) {
    if (toDevice.axisAligned()) return toDevice.apply(own).grown(2);
    const auto drawn = obj.ownBoundsUnder(toDevice);
    return (drawn ? *drawn : toDevice.apply(own)).grown(3);
}

}  // namespace

// `self`: the flattened object itself, whose own transform, alpha, visibility and blend are
// applied when its picture is drawn and so do not change the picture. Masks of masks are
// not followed (the painter does not apply them either), so mask cycles end.
void hashNode(Signature& s, const DisplayObject& obj, bool self, bool inMask) {
    // The address is hashed along with the content, so replacing an object by an equal one, or
    // swapping two equal children, still changes the signature.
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
        // The count records the nesting: without it, a child inside its neighbour and the same
        // child right after that neighbour would be hashed as the same sequence.
        s.add(static_cast<uint64_t>(c->numChildren()));
        for (const auto& child : c->children()) hashNode(s, *child, false, inMask);
    }
}

Compositor::Compositor(SDL_Renderer* renderer, bool allowPremultiplied, AtlasLimits limits)
    : renderer_(renderer),
      id_(nextCompositorId()),
      software_(isSoftwareRenderer(renderer)),
      blending_(renderer, allowPremultiplied),
      atlas_(std::make_shared<TextureAtlas>(renderer, forRenderer(limits, software_))),
      direct_(std::make_unique<DirectTextures>(renderer)),
      batch_(renderer) {
    // The two hooks keep quads and pixels in step: queued quads are drawn before the atlas changes
    // what they refer to, and the atlas commits a texture before a batch is drawn from it.
    atlas_->setBeforeChange([this] { batch_.flush(); });
    batch_.setBeforeDraw([this](SDL_Texture* t) { atlas_->commit(t); });
}

// The node caches share the atlas, which can therefore outlive the compositor; the hook holds a
// pointer to the compositor and must not stay behind.
Compositor::~Compositor() { atlas_->setBeforeChange(nullptr); }

// Returns false, with nothing drawn on the window, when the survey found no damage. Unless the
// whole window is redrawn, the render target must still hold the previous frame, since the pixels
// outside the boxes are left as they are.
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
    settleBudget_ = kSettlePixels;
    surveyInside(root, Matrix{}, 1.0, view_, warmRegion_, 0);
    // Looks for what the last frame drew and this survey did not meet. A destroyed object leaves
    // an expired cache pointer, but its box was kept beside it and is still repainted. Clearing
    // `recorded` makes an object that comes back count as new, without damaging its old box again.
    for (const Drawn& d : drawnBefore_) {
        auto cache = d.cache.lock();
        if (cache && cache->seenFrame == frame_) continue;
        damage_.add(d.box, view_);  // gone from the window: removed, hidden or moved away
        if (cache) cache->recorded = false;
    }
    // Done before the early return below, so that a frame without damage also hands its list to
    // the next one.
    drawnBefore_.swap(drawn_);
    drawn_.clear();

    std::vector<Rect> boxes;
    const double viewArea = view_.width * view_.height;
    // From here on an empty list stands for the whole window; an empty list that means no damage
    // has already returned inside the block.
    if (!options.whole) {
        boxes = damage_.merged(options.maxBoxes);
        if (boxes.empty()) {
            paintable_.clear();
            warmUp();
            return false;
        }
        // Many boxes cost a tree walk each, so past a certain share one full redraw is used: with
        // a share of 0.6, a window of 800 by 600 switches above 288,000 damaged pixels.
        if (DamageRegion::area(boxes) > options.wholeShare * viewArea) boxes.clear();
    }
    stats_.whole = boxes.empty();
    if (boxes.empty()) boxes.push_back(view_);
    stats_.boxes = static_cast<int>(boxes.size());
    stats_.redrawnShare = viewArea > 0 ? DamageRegion::area(boxes) / viewArea : 0;
    stats_.drawnBounds = boxes.front();
    for (const Rect& box : boxes) stats_.drawnBounds = stats_.drawnBounds.united(box);

    paintAhead(boxes);
    SDL_RenderSetViewport(renderer_, nullptr);
    for (const Rect& box : boxes) {
        setClip(box);
        viewClip_ = view_;
        // Where the opaque boxes collected by the survey hide the background completely, filling
        // it first would be wasted work.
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
    return true;
}

void Compositor::clearBox(const Rect& r, uint32_t background) {
    batch_.flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((background >> 16) & 0xFF),
                           static_cast<Uint8>((background >> 8) & 0xFF),
                           static_cast<Uint8>(background & 0xFF), 255);
    // SDL_RenderClear ignores the clip rectangle and wipes the whole target, so it serves only for
    // the full view; a smaller box is filled as a rectangle.
    if (r == view_) {
        SDL_RenderClear(renderer_);
    } else {
        const SDL_Rect sr = toSdl(r);
        SDL_RenderFillRect(renderer_, &sr);
    }
}

void Compositor::note(const DisplayObject& obj, const Rect& box, uint64_t key) {
    const auto cache = cacheFor(obj);
    cache->seenFrame = frame_;
    // On the window: its pictures stay within the texture budget even when not drawn again.
    cache->leaf.touch(*atlas_);
    cache->flat.touch(*atlas_);
    // A change damages the old place as well as the new one: an object moved from x 10 to x 50 has
    // to be wiped at 10 and drawn at 50.
    if (!cache->recorded || cache->drawnKey != key || cache->drawnBox != box) {
        if (cache->recorded) damage_.add(cache->drawnBox, view_);
        damage_.add(box, view_);
        cache->recorded = true;
        cache->drawnKey = key;
        cache->drawnBox = box;
    }
    // Listed even when unchanged, since compose() finds vanished objects by going through this
    // list in the next frame.
    drawn_.push_back({cache, box});
}

// Culls by the paint box of the whole subtree, so a group that is out of reach costs a single
// test. The early exits match those of drawChild().
void Compositor::surveyChild(const DisplayObject& obj, const Matrix& parentToDevice,
                             double parentAlpha, const Rect& clip, const Rect& warmClip,
                             uint64_t path) {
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
    // SDL can clip only to an upright rectangle, so a scroll rectangle that is turned goes through
    // a flattened picture instead.
    if (needsFlattening(obj) || (obj.scrollRect() && !toDevice.axisAligned())) {
        if (!seen) return;
        Signature sig;
        hashNode(sig, obj, true);
        // The signature describes the picture, the key also how it is placed and shown. Keeping
        // them apart lets an object move or fade, which damages the window, without changing the
        // signature its picture is drawn with.
        Signature key;
        key.add(sig.h);
        key.add(toDevice);
        key.add(alpha);
        key.add(static_cast<uint64_t>(obj.blendMode()));
        for (double v : {clip.x, clip.y, clip.width, clip.height}) key.add(v);
        key.add(path);
        note(obj, reach.intersection(clip), key.h);
        // Kept for drawFlattened(), which then need not hash the subtree again for every damage
        // box.
        cacheFor(obj)->signature = sig.h;
        return;
    }
    // A group outside the window but within the warm region is still walked, with an empty clip,
    // so that its leaves can only join the warm list.
    surveyInside(obj, toDevice, alpha, seen ? clip : Rect{}, warmClip, path);
}

void Compositor::surveyInside(const DisplayObject& obj, const Matrix& toDevice, double alpha,
                              const Rect& clip, const Rect& warmClip, uint64_t path) {
    Rect inner = clip, innerWarm = warmClip;
    if (const auto& sr = obj.scrollRect()) {
        const Rect box = scrollBox(*sr, toDevice);
        inner = box.intersection(clip);
        innerWarm = box.intersection(warmClip);
        if (inner.isEmpty() && innerWarm.isEmpty()) return;
    }
    if (const auto own = obj.ownBounds(); own && !own->isEmpty()) {
        const Rect reach = ownReach(obj, *own, toDevice);
        if (reach.intersects(inner)) {
            const auto cache = cacheFor(obj);
            const Bitmap* streamed = DirectPicture::takes(obj, toDevice);
            Signature key;
            key.add(obj.contentVersion());
            key.add(toDevice);
            key.add(alpha);
            for (double v : {inner.x, inner.y, inner.width, inner.height}) key.add(v);
            // The path carries the order epochs of the groups above, so children changing places
            // alter the keys of everything below them although no leaf moved.
            key.add(path);
            // Whatever settleScale() returns is part of the key, so a new value repaints a leaf
            // that has neither moved nor changed.
            if (!streamed) key.add(cache->leaf.settleScale(*this, obj, *own, toDevice, settleBudget_));
            note(obj, reach.intersection(inner), key.h);
            if (!streamed) paintable_.push_back({&obj, *own, toDevice, inner, reach.intersection(inner)});
            std::vector<Rect> covers;
            if (streamed) {
                if (auto cover = cache->direct.opaqueBox(*streamed, toDevice, alpha)) covers.push_back(*cover);
            } else {
                cache->leaf.opaqueBoxes(obj, toDevice, alpha, covers);
            }
            for (const Rect& cover : covers) {
                // An opaque part cut off by a scroll rectangle does not reach the window and must
                // not count as hiding the background there.
                const Rect c = cover.intersection(inner);
                if (!c.isEmpty()) covers_.push_back(c);
            }
        } else if (reach.intersects(innerWarm) && !DirectPicture::takes(obj, toDevice)) {
            warm_.push_back({&obj, toDevice});
        }
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        const uint64_t inside = childrenPath(*c, path);
        for (const auto& child : c->children()) {
            surveyChild(*child, toDevice, alpha, inner, innerWarm, inside);
        }
    }
}

// Compares the children with the order stored last time and raises the epoch only if those still
// present changed places. From A, B, C to A, C the places found are 0 and 1, so the order is kept.
// From A, B, C to B, A, C they start with 1 and 0; the drop raises the epoch, and the returned
// path changes for the whole group.
uint64_t Compositor::childrenPath(const DisplayObjectContainer& c, uint64_t path) {
    const auto cache = cacheFor(c);
    const auto& children = c.children();
    bool same = cache->order.size() == children.size();
    for (size_t i = 0; same && i < children.size(); ++i) same = cache->order[i] == children[i].get();
    if (!same) {
        // Children added or removed damage only their own boxes; children that changed
        // places among the others change the drawing order of everything in the group.
        std::unordered_map<const DisplayObject*, size_t> place;
        for (size_t i = 0; i < children.size(); ++i) place.emplace(children[i].get(), i);
        size_t last = 0;
        bool first = true, kept = true;
        for (const DisplayObject* o : cache->order) {
            const auto it = place.find(o);
            // A removed child says nothing about the order of the others.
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

// Paints leaves just outside the window in advance, within a pixel budget per frame, so that
// scrolling them into view finds pictures ready. It runs after the window has been drawn, or when
// nothing needed drawing.
void Compositor::warmUp() {
    double budget = warm_.empty() ? 0 : options_.warmPixels;
    jobs_.clear();
    regions_.assign(1, warmRegion_);
    for (const Warm& w : warm_) {
        if (budget <= 0) break;
        const auto own = w.obj->ownBounds();
        if (!own) continue;
        LeafImage& leaf = cacheFor(*w.obj)->leaf;
        const size_t before = jobs_.size();
        if (!leaf.plan(*this, *w.obj, *own, w.toDevice, regions_, jobs_)) {
            // Made here, on the frame's thread.
            const int made = stats_.rasterised;
            leaf.warm(*this, *w.obj, *own, w.toDevice, warmRegion_, budget);
            stats_.warmed += stats_.rasterised - made;
            continue;
        }
        for (size_t i = before; i < jobs_.size(); ++i) {
            // The budget is tested before a job is charged, so the last job kept may overrun it:
            // with 15,000 left, two jobs of 102 by 102 cost 10,000 each and are both kept, and a
            // third is dropped.
            if (budget <= 0) {
                jobs_.resize(i);
                break;
            }
            budget -= static_cast<double>(jobs_[i].width - 2) * static_cast<double>(jobs_[i].height - 2);
        }
    }
    // The entries hold plain object pointers, good only while the tree stands unchanged, so none
    // may remain for a later frame.
    warm_.clear();
    stats_.warmed += static_cast<int>(jobs_.size());
    paintJobs();
}

// Collects the jobs of all leaves before any is painted, which gives the pool more to share out. A
// leaf is planned only for the parts of the damage boxes that its clip and reach let through.
void Compositor::paintAhead(const std::vector<Rect>& boxes) {
    jobs_.clear();
    for (const Paintable& p : paintable_) {
        regions_.clear();
        for (const Rect& box : boxes) {
            const Rect r = box.intersection(p.clip);
            if (!r.isEmpty() && r.intersects(p.reach)) regions_.push_back(r);
        }
        if (!regions_.empty()) cacheFor(*p.obj)->leaf.plan(*this, *p.obj, p.own, p.toDevice, regions_, jobs_);
    }
    paintable_.clear();
    stats_.paintedAhead += static_cast<int>(jobs_.size());
    paintJobs();
}

void Compositor::paintJobs() {
    // The most pixels painted before they go to the textures: more tiles wait in memory
    // at once, for little gain.
    constexpr size_t kBytesAtOnce = size_t{4} << 20;
    // Fewer tiles than threads: each is cut into bands of at least this many rows, painted
    // side by side (the bands of a tile each go through its whole content, cut at their edges).
    constexpr int kBandRows = 64;
    const bool blocks = !software_;
    PaintPool& pool = PaintPool::shared();
    const size_t hands = static_cast<size_t>(pool.threads()) + 1;
    // Works in batches to bound the memory that waits for upload. Each round paints, settles and
    // adopts its batch before the next one reuses the pixel block.
    for (size_t from = 0; from < jobs_.size();) {
        size_t to = from, bytes = 0;
        // The first job is taken whatever its size, or one above the limit would stall the loop.
        // With a limit of 4 MiB, jobs of 3, 1 and 2 MiB go as 3 + 1 and then 2.
        while (to < jobs_.size() && (to == from || bytes + jobs_[to].bytes() <= kBytesAtOnce)) {
            bytes += jobs_[to++].bytes();
        }
        unsigned char* memory = pixelBlock_.take(bytes, kBytesAtOnce);
        for (size_t i = from, at = 0; i < to && memory; at += jobs_[i++].bytes()) jobs_[i].memory = memory + at;
        const size_t count = to - from;
        bands_.clear();
        for (size_t i = from; i < to; ++i) {
            const int h = jobs_[i].height;
            // With 8 hands and one job of 256 rows, the row limit allows 4 parts and the hands 8,
            // so it is cut into 4. With three such jobs the hands allow (8 + 2) / 3 = 3 parts, of
            // 85, 85 and 86 rows; each band starts where the one before ends, so no row is lost to
            // the division.
            const int parts = count >= hands ? 1 : std::clamp(h / kBandRows, 1, static_cast<int>((hands + count - 1) / count));
            for (int b = 0; b < parts; ++b) bands_.push_back({i, h * b / parts, h * (b + 1) / parts - h * b / parts});
            if (parts > 1) stats_.paintedBands += parts;
        }
        pool.run(bands_.size(), [&](size_t k) { LeafImage::paint(jobs_[bands_[k].job], bands_[k].top, bands_[k].rows); });
        // Settling works on whole jobs and so has to follow the painting of all their bands.
        // Adopting stays on the calling thread, since SDL's renderer must be used from one thread.
        pool.run(count, [&](size_t i) { LeafImage::settle(jobs_[from + i], blocks); });
        for (size_t i = from; i < to; ++i) LeafImage::adopt(*this, jobs_[i]);
        from = to;
    }
    jobs_.clear();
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
    // An opaque picture at full alpha replaces what lies under it, so a plain copy gives the same
    // pixels without reading the target.
    if (opaque && mode == BlendMode::Normal && alpha >= 1) {
        sdlMode = SDL_BLENDMODE_NONE;
        ++stats_.opaqueQuads;
    }
    if (nearest) ++stats_.nearestQuads;
    {
        const Point u = corners[1] - corners[0], v = corners[3] - corners[0];
        const double area = std::abs(u.x * v.y - u.y * v.x);
        const double l = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const double r = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const double t = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        const double b = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        const double bw = std::max(0.0, std::min(r, clip_.right()) - std::max(l, clip_.x));
        const double bh = std::max(0.0, std::min(b, clip_.bottom()) - std::max(t, clip_.y));
        const double box = (r - l) * (b - t);
        // Estimates the visible pixels as the quad's area times the share of its bounding box
        // inside the clip: an area of 5000 with half its box showing counts 2500. This is exact
        // for upright quads.
        const double shown = box > 0 ? area * bw * bh / box : 0;
        (*sdlMode == SDL_BLENDMODE_NONE ? stats_.copiedPixels : stats_.blendedPixels) += shown;
    }
    const SDL_Color tint = blending_.tint(alpha, mode);
    // The software path refuses skewed quads, which then go to the batch as triangles like those
    // of other renderers.
    if (software_ && emitSoftware(view, src, corners, *sdlMode, tint)) return;
    batch_.add(view.texture, *sdlMode, corners, src, view.texW, view.texH, tint, nearest);
}

bool Compositor::emitSoftware(const SlotView& view, const SDL_FRect& src, const Point (&corners)[4],
                              SDL_BlendMode mode, SDL_Color tint) {
    // u and v are the top and left edges of the picture as they lie on the device; their lengths,
    // angle and turning sense give everything the copy needs.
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
    // The dot product over w * h is the cosine between the edges, so anything beyond a millionth
    // away from a right angle counts as skewed. Edges of zero length are turned away first, as
    // they have no direction.
    if (w <= 0 || h <= 0 || std::abs(u.x * v.x + u.y * v.y) > 1e-6 * w * h) {
        return false;  // skewed: only triangles can draw it
    }
    // Turned (and maybe mirrored): SDL's rotation is smoothed and placed to the sub-pixel,
    // where its triangles are sampled at the nearest pixel and land up to two pixels off.
    batch_.flush();
    const double angle = std::atan2(u.y, u.x) * 180.0 / std::numbers::pi;
    // The cross product is negative when v lies on the other side of u: u (0, 10) with v (5, 0)
    // gives -50, so the picture is turned by 90 degrees and flipped.
    const bool mirrored = u.x * v.y - u.y * v.x < 0;
    const Point centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // SDL turns a copy around the centre of its target when given no other point, so the unturned
    // rectangle is laid around the centre of the quad.
    const SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    const SDL_Rect from{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                        static_cast<int>(src.h)};
    // This copy bypasses the batch, whose hook would have committed the texture, so it is done by
    // hand.
    atlas_->commit(view.texture);
    SDL_SetTextureBlendMode(view.texture, mode);
    SDL_SetTextureAlphaMod(view.texture, tint.a);
    SDL_SetTextureColorMod(view.texture, tint.r, tint.g, tint.b);
    SDL_RenderCopyExF(renderer_, view.texture, &from, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // Other pictures may share this texture, and SDL keeps the modulation on it; left set, it
    // would tint whatever is drawn from it next.
    SDL_SetTextureAlphaMod(view.texture, 255);
    SDL_SetTextureColorMod(view.texture, 255, 255, 255);
    ++softwareCopies_;
    return true;
}

SlotHandle Compositor::upload(const uint32_t* pixels, int stride, int w, int h, bool ring,
                              BlendMode mode) {
    ++stats_.uploads;
    // The last flag is set where this mode's pictures are stored with straight alpha: for Normal
    // on a renderer without custom modes, but not for Multiply.
    return atlas_->add(pixels, stride, w, h, ring, !blending_.premultipliedPixels(mode));
}

std::shared_ptr<NodeCache> Compositor::cacheFor(const DisplayObject& obj) {
    std::shared_ptr<void>& slot = obj.renderCache();
    auto cache = std::static_pointer_cast<NodeCache>(slot);
    // An object has a single slot, so a cache that belongs to another compositor is replaced
    // together with its pictures. The cast above relies on nothing but a NodeCache being put
    // there.
    if (!cache || cache->owner != id_) {
        cache = std::make_shared<NodeCache>(id_, atlas_);
        slot = cache;
    }
    return cache;
}

void Compositor::setClip(const Rect& r) {
    // SDL applies the clip in force when a quad is drawn, not when it was queued, so the waiting
    // quads go out under the old clip first.
    batch_.flush();
    clip_ = r;
    if (r == view_) {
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
    if (needsFlattening(obj) || (obj.scrollRect() && !toDevice.axisAligned())) {
        drawFlattened(obj, toDevice, alpha);
        return;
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
        // viewClip_ is narrowed by scroll rectangles alone, clip_ by the current damage box as
        // well; both are put back at the end so that siblings are not cut.
        viewClip_ = box.intersection(outerView);
        // An equal clip is not set again, since each setClip() flushes the batch and costs a draw
        // call.
        if (inner != outer) {
            setClip(inner);
            clipped = true;
        }
    }
    if (const auto own = obj.ownBounds(); own && !own->isEmpty()) {
        const auto cache = cacheFor(obj);
        const Bitmap* streamed = DirectPicture::takes(obj, toDevice);
        // The direct way may decline a picture, and the leaf's cached image then steps in. Either
        // is drawn before the children, which belong on top.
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
    // Only a survey of this very frame leaves a signature that can be used; otherwise the stored
    // one may describe an older state, and the subtree is hashed here.
    if (cache->seenFrame != frame_) {
        Signature s;
        hashNode(s, obj, true);
        signature = s.h;
    }
    cache->flat.draw(*this, obj, toDevice, alpha, signature);
}

}  // namespace platform::render
