/*
 * Moves clips along their timelines and keeps their children in step with the frame shown.
 * Entering a frame queues an entry in one shared runtime and then updates the children; the
 * frame's scripts run later, when the outermost timeline operation ends or when advanceTimelines()
 * or flushFrameScripts() drains the queue. A serial, raised at each frame entry, lets entries for
 * a frame already left be skipped. The runtime is a static without a lock, so all of this must
 * stay on one thread.
 */
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "platform/library/Builder.h"

namespace platform {

using library::DisplayList;
using library::FrameItem;
using library::Placement;

namespace {

// Frame scripts waiting to run: the clip and the frame entry (serial) they belong to.
struct Pending {
    // Weak, so a clip destroyed before its turn is skipped and the queue does not keep it alive.
    std::weak_ptr<DisplayObject> clip;
    uint64_t serial = 0;
};

struct Runtime {
    std::vector<Pending> queue;
    int depth = 0;  // timeline operations (and script runs) in progress
    uint64_t tick = 0;
    bool inTick = false;
    // Clips to move on each tick. A stopped or destroyed clip may linger here until the next
    // advanceTimelines() prunes it.
    std::vector<std::weak_ptr<DisplayObject>> playing;
};

Runtime& rt() {
    static Runtime r;
    return r;
}

// A guard against scripts that send each other round for ever.
constexpr size_t kMaxScriptRuns = 200000;

// For a new object, which has no earlier frame to compare with, so the whole placement is set.
void applyPlacement(DisplayObject& o, const Placement& p) {
    o.setPosition(p.x, p.y);
    o.setScaleX(p.scaleX);
    o.setScaleY(p.scaleY);
    o.setRotation(p.rotation);
    o.setAlpha(p.alpha);
    o.setVisible(p.visible);
}

// Sets what the frame entered gives differently from the frame left; what code changed on
// the object in between stays unless the timeline moves it.
void applyChanges(DisplayObject& o, const FrameItem& from, const FrameItem& to) {
    const Placement& a = from.place;
    const Placement& b = to.place;
    // If both frames say x = 10 and code moved the object to 50, it stays at 50. If the new frame
    // says 20, it goes to 20.
    if (a.x != b.x) o.setX(b.x);
    if (a.y != b.y) o.setY(b.y);
    if (a.scaleX != b.scaleX) o.setScaleX(b.scaleX);
    if (a.scaleY != b.scaleY) o.setScaleY(b.scaleY);
    if (a.rotation != b.rotation) o.setRotation(b.rotation);
    if (a.alpha != b.alpha) o.setAlpha(b.alpha);
    if (a.visible != b.visible) o.setVisible(b.visible);
    // Two frames may use different elements with one identity. Only then can the text settings
    // differ.
    if (from.element == to.element || to.element->kind != library::ElementDef::Kind::Text) return;
    auto* tf = dynamic_cast<TextField*>(&o);
    if (!tf) return;
    const library::TextDef& ta = from.element->text;
    const library::TextDef& tb = to.element->text;
    if (ta.format != tb.format) tf->setFormat(tb.format);
    if (ta.width != tb.width) tf->setWidth(tb.width);
    if (ta.height != tb.height) tf->setHeight(tb.height);
    if (ta.wrap != tb.wrap) tf->setWordWrap(tb.wrap);
    if (ta.lang != tb.lang) tf->setLanguage(tb.lang);
    if (ta.text != tb.text) tf->setText(tb.text);
}

}  // namespace

// A timeline operation: the outermost one runs the scripts queued while it lasted.
class MovieClip::ScriptScope {
public:
    // Remembers the queue length at the start, so the outermost scope runs only what was queued
    // during it. Older entries, from clips made by code outside any operation, wait for the next
    // tick or flush.
    ScriptScope() : mark_(rt().queue.size()) { ++rt().depth; }
    ~ScriptScope() {
        if (--rt().depth == 0) MovieClip::runQueue(mark_);
    }
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;

private:
    size_t mark_;
};

MovieClip::MovieClip() : symbol_(library::emptySymbol()) {
    // advanceTimelines() moves only clips born before the current tick, so a new clip shows its
    // first frame for a while. Made between ticks 5 and 6 it is born in 6, stays put in tick 6 and
    // first moves in tick 7. Made during tick 6, it also moves first in 7.
    bornTick_ = rt().inTick ? rt().tick : rt().tick + 1;
}

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const { return symbol_->totalFrames; }

const std::string& MovieClip::symbolName() const { return symbol_->name; }

std::string MovieClip::currentLabel() const { return symbol_->labelAtOrBefore(current_); }
std::string MovieClip::currentFrameLabel() const { return symbol_->labelOn(current_); }
int MovieClip::frameOfLabel(std::string_view label) const { return symbol_->frameOfLabel(label); }

// Puts the clip on frame 1 of a symbol. A shared_ptr must already own the clip, or
// weak_from_this() is empty and neither its scripts nor its playing entry would work.
void MovieClip::attach(std::shared_ptr<const library::SymbolDef> symbol, std::string classKey,
                       bool plain) {
    symbol_ = std::move(symbol);
    classKey_ = std::move(classKey);
    plain_ = plain;
    // One slot for each identity. updateChildren() uses an element's identity as an index with no
    // check, so identities must run from 0 to one below this count.
    live_.assign(static_cast<size_t>(symbol_->identities), Live{});
    current_ = 1;
    ++serial_;
    // Queued before the children are built, so anything they queue runs after this clip's own
    // scripts.
    rt().queue.push_back({weak_from_this(), serial_});
    playing_ = symbol_->totalFrames > 1 && !symbol_->stopsOn(1);
    registerIfPlaying();
    bornTick_ = rt().inTick ? rt().tick : rt().tick + 1;
    // Building children may run code that sends this clip to another frame. While the flag is set,
    // enterFrame() only notes that frame, and the jump is made below once live_ is complete.
    updating_ = true;
    updateChildren(symbol_->frameList(1));
    updating_ = false;
    if (deferredFrame_) {
        const int f = *deferredFrame_;
        deferredFrame_.reset();
        if (f != current_) enterFrame(f);
    }
}

void MovieClip::enterFrame(int frame) {
    if (updating_) {
        // A jump now would change live_ in the middle of updateChildren(). Of several requests,
        // the last one wins.
        deferredFrame_ = frame;
        return;
    }
    int next = frame;
    for (;;) {
        const DisplayList& from = symbol_->frameList(current_);
        current_ = next;
        // Makes earlier entries stale: if serial 7 is queued and a deferred jump raises it to 8,
        // runScripts(7) returns at once.
        ++serial_;
        rt().queue.push_back({weak_from_this(), serial_});
        // A stop on the frame entered wins even over gotoAndPlay(), which sets playing_ before it
        // enters.
        if (symbol_->stopsOn(current_)) playing_ = false;
        const DisplayList& to = symbol_->frameList(current_);
        // Frames can share one display list; with the same address there is nothing to update.
        if (&from != &to) {
            updating_ = true;
            updateChildren(to);
            updating_ = false;
        }
        if (!deferredFrame_) return;
        next = *deferredFrame_;
        deferredFrame_.reset();
        if (next == current_) return;
    }
}

void MovieClip::updateChildren(const DisplayList& to) {
    std::vector<Live> next(live_.size());
    // These pointers lead into the symbol's frame list, which symbol_ keeps alive. An identity
    // left null is not on the new frame.
    for (const FrameItem& it : to) next[static_cast<size_t>(it.element->identity)].item = &it;
    // What the new frame no longer shows goes first (if code has not taken it elsewhere).
    for (size_t id = 0; id < live_.size(); ++id) {
        if (!live_[id].obj) continue;
        if (!next[id].item) {
            if (live_[id].obj->parent() == this) removeChild(live_[id].obj.get());
        } else {
            next[id].obj = live_[id].obj;
        }
    }
    // Then, in drawing order, kept objects are updated (and reordered if the frame asks for
    // another order) and new ones made, each just above the timeline object before it.
    int prev = -1;
    std::vector<std::shared_ptr<DisplayObject>> made;
    for (const FrameItem& it : to) {
        const size_t id = static_cast<size_t>(it.element->identity);
        Live& n = next[id];
        if (n.obj) {
            // The object keeps its slot, so no second one is made while later frames go on showing
            // this identity.
            if (n.obj->parent() != this) continue;  // code took it away: leave it be
            if (const FrameItem* old = live_[id].item) applyChanges(*n.obj, *old, it);
            const int idx = getChildIndex(n.obj.get());
            // `prev` is the index of the last timeline child dealt with. Children that code put in
            // between are skipped over, since any higher index will do. For A at 0, B at 1 and a
            // frame that asks for B then A: B sets prev to 1, then A is moved to 1, and B slides
            // down to 0.
            if (idx > prev) prev = idx;
            else setChildIndex(n.obj.get(), prev);
            continue;
        }
        std::shared_ptr<DisplayObject> obj = library::Builder::makeElement(*it.element, plain_);
        // The slot stays empty, so the next update that shows this identity tries again.
        if (!obj) continue;
        obj->setName(it.element->name);
        applyPlacement(*obj, it.place);
        if (!addChildAt(obj, prev + 1)) continue;
        ++prev;
        n.obj = obj;
        made.push_back(std::move(obj));
    }
    live_ = std::move(next);
    // Left until the end so that what finishing an object triggers finds the frame's children in
    // place and live_ current. updating_ is still set, so a jump from here is deferred.
    for (const auto& obj : made) library::Builder::finish(*obj);
}

void MovieClip::runScripts(uint64_t serial) {
    if (serial != serial_) return;  // the frame was left before its scripts could run
    auto it = scripts_.find(current_);
    if (it == scripts_.end() || it->second.empty()) return;
    // A copy, because a script may add or clear scripts while the list is being run.
    const std::vector<FrameScript> list = it->second;
    for (const FrameScript& fn : list) {
        const bool wasPlaying = playing_;
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            log::error("timeline: a script on frame " + std::to_string(current_) + " of \"" +
                       symbolName() + "\" failed: " + e.what());
        } catch (...) {
            log::error("timeline: a script on frame " + std::to_string(current_) + " of \"" +
                       symbolName() + "\" failed");
        }
        // A script that leaves the frame or stops a playing clip ends the list: of three scripts,
        // if the first calls stop(), the other two do not run. On a clip already stopped, a
        // further stop() changes nothing and all three run. A script that throws does not end it
        // by itself.
        if (serial_ != serial || (wasPlaying && !playing_)) break;
    }
}

void MovieClip::runQueue(size_t from) {
    Runtime& r = rt();
    // Keeps scopes opened by scripts from draining the queue themselves; what they queue is picked
    // up by the loop below.
    ++r.depth;
    size_t runs = 0;
    // Scripts can append entries and make the vector reallocate, so the loop goes by index, reads
    // the size again each time and copies the entry.
    for (size_t i = from; i < r.queue.size(); ++i) {
        const Pending p = r.queue[i];
        std::shared_ptr<DisplayObject> obj = p.clip.lock();
        if (!obj) continue;
        static_cast<MovieClip*>(obj.get())->runScripts(p.serial);
        if (++runs > kMaxScriptRuns) {
            log::error("timeline: frame scripts keep sending clips to new frames; stopped after " +
                       std::to_string(kMaxScriptRuns) + " runs");
            break;
        }
    }
    // Also drops entries left over when the limit was hit. Those before `from` are kept.
    r.queue.resize(std::min(from, r.queue.size()));
    --r.depth;
}

void MovieClip::registerIfPlaying() {
    // A second entry in the playing list would move the clip two frames a tick.
    if (playing_ && !registered_ && totalFrames() > 1) {
        rt().playing.push_back(weak_from_this());
        registered_ = true;
    }
}

int MovieClip::clampFrame(int frame, const char* what) const {
    const int total = totalFrames();
    if (frame >= 1 && frame <= total) return frame;
    log::warnOnce("timeline.range:" + symbolName() + ":" + std::to_string(frame),
                  std::string("timeline: ") + what + "(" + std::to_string(frame) + ") on \"" +
                      symbolName() + "\", which has frames 1 to " + std::to_string(total));
    // On a clip of 10 frames, 12 becomes 10 and 0 becomes 1.
    return std::clamp(frame, 1, total);
}

void MovieClip::play() {
    playing_ = true;
    registerIfPlaying();
}

// The entry in the playing list stays until the next tick. If play() comes first, registered_ is
// still set and no second entry is added.
void MovieClip::stop() { playing_ = false; }

bool MovieClip::gotoAndStop(int frame) {
    ScriptScope scope;
    const int f = clampFrame(frame, "gotoAndStop");
    playing_ = false;
    // Going to the frame already shown does not enter it again, so its scripts do not rerun. While
    // children are being updated the request is passed on even so, as it must replace any frame
    // noted earlier.
    if (f != current_ || updating_) enterFrame(f);
    return true;
}

bool MovieClip::gotoAndPlay(int frame) {
    ScriptScope scope;
    const int f = clampFrame(frame, "gotoAndPlay");
    playing_ = true;
    registerIfPlaying();
    if (f != current_ || updating_) enterFrame(f);
    return true;
}

bool MovieClip::gotoAndStop(std::string_view label) {
    const int f = frameOfLabel(label);
    // Frames count from 1, so 0 means the label was not found.
    if (f == 0) {
        log::warnOnce("timeline.label:" + symbolName() + ":" + std::string(label),
                      "timeline: gotoAndStop(\"" + std::string(label) + "\"): \"" + symbolName() +
                          "\" has no such label");
        return false;
    }
    return gotoAndStop(f);
}

bool MovieClip::gotoAndPlay(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) {
        log::warnOnce("timeline.label:" + symbolName() + ":" + std::string(label),
                      "timeline: gotoAndPlay(\"" + std::string(label) + "\"): \"" + symbolName() +
                          "\" has no such label");
        return false;
    }
    return gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    ScriptScope scope;
    playing_ = false;
    // On the last frame this only stops the clip; unlike advance(), it does not wrap to frame 1.
    if (current_ < totalFrames()) enterFrame(current_ + 1);
}

void MovieClip::prevFrame() {
    ScriptScope scope;
    playing_ = false;
    if (current_ > 1) enterFrame(current_ - 1);
}

void MovieClip::advance() {
    const int total = totalFrames();
    if (total <= 1) return;
    ScriptScope scope;
    enterFrame(current_ >= total ? 1 : current_ + 1);
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
    if (frame < 1 || frame > totalFrames()) {
        log::error("timeline: addFrameScript(" + std::to_string(frame) + ") on \"" + symbolName() +
                   "\", which has frames 1 to " + std::to_string(totalFrames()));
        return;
    }
    // Scripts are looked up when the queue runs, so one added to the current frame still runs for
    // this showing if its entry is waiting; otherwise it waits until the frame is entered again.
    if (script) scripts_[frame].push_back(std::move(script));
}

void MovieClip::clearFrameScripts(int frame) {
    // 0 stands for every frame.
    if (frame == 0) scripts_.clear();
    else scripts_.erase(frame);
}

bool MovieClip::getProperty(std::string_view name, double& out) const {
    if (name == "currentFrame") out = current_;
    else if (name == "totalFrames") out = totalFrames();
    else if (name == "isPlaying") out = playing_ ? 1 : 0;
    else return Sprite::getProperty(name, out);
    return true;
}

void advanceTimelines() {
    Runtime& r = rt();
    if (r.inTick || r.depth > 0) {
        log::error("timeline: advanceTimelines() called from inside a timeline run; ignored");
        return;
    }
    ++r.tick;
    r.inTick = true;
    // Scripts of clips made by code since the last frame: their first showing.
    MovieClip::runQueue(0);
    // Strong references in a separate list: moving one clip can create, start or destroy others,
    // which would disturb a walk over r.playing.
    std::vector<std::shared_ptr<MovieClip>> clips;
    clips.reserve(r.playing.size());
    std::erase_if(r.playing, [&](const std::weak_ptr<DisplayObject>& w) {
        std::shared_ptr<DisplayObject> obj = w.lock();
        if (!obj) return true;
        auto* clip = static_cast<MovieClip*>(obj.get());
        if (!clip->playing_ || clip->totalFrames() <= 1) {
            // Cleared with the entry, so that a later play() can register the clip again.
            clip->registered_ = false;
            return true;
        }
        clips.push_back(std::static_pointer_cast<MovieClip>(obj));
        return false;
    });
    // Held up so that no advance() runs scripts on its own: the clips move first, then the scripts
    // run in the order their frames were entered.
    ++r.depth;
    for (const auto& clip : clips) {
        // Tested again, as moving an earlier clip may have stopped this one.
        if (clip->playing_ && clip->bornTick_ < r.tick) clip->advance();
    }
    --r.depth;
    MovieClip::runQueue(0);
    r.inTick = false;
}

void flushFrameScripts() {
    // Inside a timeline operation this does nothing, since scripts must wait for it to end.
    if (rt().depth > 0) return;
    MovieClip::runQueue(0);
}

int playingClipCount() {
    int n = 0;
    for (const auto& w : rt().playing) {
        auto obj = w.lock();
        // The list may still hold clips stopped since the last tick, so each is asked.
        if (obj && static_cast<MovieClip*>(obj.get())->isPlaying()) ++n;
    }
    return n;
}

}  // namespace platform
