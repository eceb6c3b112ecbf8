#pragma once
// A clip with a timeline, in the Flash style. Frames count from 1; the playhead advances
// one frame per stage frame while the clip plays (on or off the stage) and wraps after the
// last frame. Moving to a frame updates the children the timeline placed: an element that
// is on both the frame left and the frame entered is the same object (its state is kept;
// properties the new frame gives a different value for are set), one that first appears is
// made fresh, one that is no longer there is removed. Children added by code are left alone.
//
// Frame scripts run each time their frame is entered: by playing, by goto, and when the clip
// is first shown. The order of construction and scripts is in docs/clip-library.md; in short:
//   1. the C++ constructor runs (no children yet, no parent; do nothing there),
//   2. the children of frame 1 are made (each fully, steps 1-4), named, placed and added,
//   3. onConstructed() runs (named children are there; a timeline child's parent is set),
//   4. frame-1 scripts run later, parents before children: at the end of the goto or frame
//      advance that made the clip, or, for a clip made by code (library::create), when it is
//      first shown: at the next advanceTimelines() or flushFrameScripts(). So code that makes
//      a clip can set its fields (and its children's) before any of its scripts reads them.
// Make clips with library::create (a clip made with make<MovieClip>() is an empty clip with
// no first showing). Everything here runs on the frame loop's thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/library/SymbolDef.h"

namespace platform {

namespace library {
class Builder;
}  // namespace library

class MovieClip : public Sprite {
public:
    using FrameScript = std::function<void()>;

    MovieClip();
    ~MovieClip() override;
    std::string className() const override { return "MovieClip"; }

    // --- playhead ----------------------------------------------------------------------
    int currentFrame() const { return current_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    // The label of the current frame or the nearest labelled frame before it ("" if none).
    std::string currentLabel() const;
    // The label on exactly the current frame ("" if none).
    std::string currentFrameLabel() const;
    // The frame of a label, or 0.
    int frameOfLabel(std::string_view label) const;

    void play();
    void stop();
    // A frame number outside 1..totalFrames goes to the nearest end (with a warning); an
    // unknown label changes nothing and returns false (with a warning).
    bool gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    // One frame on or back, then stop (no wrap: on the last frame nextFrame only stops).
    void nextFrame();
    void prevFrame();

    // --- frame scripts -----------------------------------------------------------------
    // Adds a script to a frame; a frame's scripts run in the order they were added. A script
    // that changes the frame or stops the playing clip ends the run of that frame's scripts.
    // Capture `this` (or a weak pointer), never a shared_ptr to the clip itself.
    void addFrameScript(int frame, FrameScript script);
    // Removes the scripts of one frame (0: of every frame).
    void clearFrameScripts(int frame = 0);

    // --- identity ----------------------------------------------------------------------
    // The library symbol it was made from ("" for a clip not made from a symbol).
    const std::string& symbolName() const;
    // The registered class name it was made as ("" for a plain clip).
    const std::string& classKey() const { return classKey_; }

    bool getProperty(std::string_view name, double& out) const override;

protected:
    // Runs once, after the children of frame 1 are made and placed and before any frame
    // script: the place for what a Flash class does in its constructor body. A clip made by
    // a parent's timeline is already in its parent here.
    virtual void onConstructed() {}

private:
    friend class library::Builder;
    // A child the timeline placed, and the frame item it was last placed by.
    struct Live {
        std::shared_ptr<DisplayObject> obj;
        const library::FrameItem* item = nullptr;
    };

    class ScriptScope;

    // Takes the timeline of a symbol and builds frame 1 (the builder calls it once).
    void attach(std::shared_ptr<const library::SymbolDef> symbol, std::string classKey, bool plain);
    // Enters `frame`: queues its scripts, applies a stop, updates the timeline's children.
    void enterFrame(int frame);
    void updateChildren(const library::DisplayList& to);
    void runScripts(uint64_t serial);
    static void runQueue(size_t from);
    void advance();
    void registerIfPlaying();
    int clampFrame(int frame, const char* what) const;

    std::shared_ptr<const library::SymbolDef> symbol_;
    std::string classKey_;
    bool plain_ = false;  // children are made without their classes (art viewing)
    int current_ = 1;
    bool playing_ = false;
    bool registered_ = false;
    bool updating_ = false;
    std::optional<int> deferredFrame_;
    uint64_t serial_ = 0;   // grows at every frame entered
    uint64_t bornTick_ = 0;  // the first tick at which it may advance
    std::vector<Live> live_;  // by element identity
    std::map<int, std::vector<FrameScript>> scripts_;

    friend void advanceTimelines();
    friend void flushFrameScripts();
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

// Moves every playing clip one frame on (clips made since the last call stay on their first
// frame this time), running the scripts due. The frame loop calls it once per stage frame.
void advanceTimelines();
// Runs the frame scripts waiting for clips made by code since the last frame (what the next
// advanceTimelines() would run first). Does nothing inside a script run.
void flushFrameScripts();
// How many clips are registered as playing (for tests and the debug overlay).
int playingClipCount();

}  // namespace platform
