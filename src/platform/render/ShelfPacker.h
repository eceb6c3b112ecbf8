#pragma once
// Places rectangles on a page in rows ("shelves"), each as tall as the first entry that
// opened it. Entries are freed one by one: the span a freed entry leaves in its shelf takes
// a new entry that fits it (pictures made again, a little larger or smaller, refill their
// page instead of opening others), and a shelf whose entries are all gone is empty again
// and takes new entries of any height that fits it.
#include <optional>
#include <vector>

namespace platform::render {

class ShelfPacker {
public:
    ShelfPacker(int width, int height);

    struct Spot {
        int x = 0;
        int y = 0;
        int shelf = 0;  // pass back to release()
    };
    // A place for a w x h entry, or nullopt when the page has no room for it.
    std::optional<Spot> allocate(int w, int h);
    // Frees the entry placed at `spot` with width `w`.
    void release(const Spot& spot, int w);
    void clear();

    int width() const { return width_; }
    int height() const { return height_; }
    // Entries placed and not yet released.
    int liveEntries() const { return live_; }
    // Rows in use, from the top of the page.
    int usedHeight() const { return top_; }

private:
    struct Span {
        int x = 0;
        int w = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursor = 0;
        int live = 0;
        std::vector<Span> gaps;  // freed spans left of the cursor, by x, not touching
    };
    // Where a w-wide entry goes in shelf `s`: a gap's index, gaps.size() for the cursor, or
    // -1 when it has no room.
    int spanFor(const Shelf& s, int w) const;
    std::vector<Shelf> shelves_;
    int width_;
    int height_;
    int top_ = 0;
    int live_ = 0;
};

}  // namespace platform::render
