/*
 * Parses a library text and finds the line of a value from its path. The plain parse only detects
 * that something is wrong; track() parses again through an iterator that shows how far the parser
 * has read, and from that builds the line starts, the offsets by path and the fault list. lineOf()
 * turns a path into an offset and then into a line. It is const but fills mutable caches on first
 * use, so calls from several threads need a lock outside.
 */
#include "platform/library/JsonDoc.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace platform::library {

namespace {

// A char iterator that reports how far the parser has read, so that the parse callback
// knows where in the text each key and value is.
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* p, const char** mark) : p_(p), mark_(mark) {}
    reference operator*() const { return *p_; }
    TrackingIterator& operator++() {
        ++p_;
        // The parser may work on copies of the iterator, so they share one mark through a pointer.
        // The mark only moves forward; an older copy cannot pull it back.
        if (mark_ && p_ > *mark_) *mark_ = p_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator t = *this;
        ++*this;
        return t;
    }
    bool operator==(const TrackingIterator& o) const { return p_ == o.p_; }
    bool operator!=(const TrackingIterator& o) const { return p_ != o.p_; }

private:
    const char* p_ = nullptr;
    const char** mark_ = nullptr;
};

// Thrown from the parse callback to leave the parser at once. It is not a JSON exception, so it
// needs its own catch.
struct TooDeep {};

constexpr int kMaxDepth = 64;

// One open object or array during the tracking pass. An array uses `index`, the position of its
// next element; an object uses `key`, the last key read, and `keys`, where a repeat shows up.
struct Level {
    bool isArray = false;
    size_t index = 0;
    std::string path;
    std::string key;
    std::set<std::string> keys;
};

}  // namespace

std::string JsonDoc::child(std::string_view path, std::string_view key) {
    std::string out(path);
    // A top-level key gets no leading dot: "" and "symbols" give "symbols".
    if (!out.empty()) out += '.';
    out += key;
    return out;
}

std::string JsonDoc::child(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

JsonDoc::JsonDoc(std::string file, std::string_view text) : file_(std::move(file)), text_(text) {
    if (parseQuickly()) return;
    root_ = nullptr;
    track(errors_, &root_);
    // A duplicate key does not stop the parse, so track() may have filled root_. It is emptied
    // again so that a document with errors shows no data.
    if (!errors_.empty()) root_ = nullptr;
}

bool JsonDoc::parseQuickly() {
    struct Fault {};
    // Keys read in each open object: fewer members at its end means a key came twice.
    std::vector<size_t> keys;
    using Event = nlohmann::json::parse_event_t;
    auto callback = [&](int depth, Event event, nlohmann::json& parsed) -> bool {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // The outermost container has depth 0, so 64 nested levels pass and the 65th is
                // refused.
                if (depth >= kMaxDepth) throw Fault{};
                // Arrays get an entry too, though they have no keys, so that the pop at their end
                // does not take the enclosing object's count.
                keys.push_back(0);
                break;
            case Event::key: ++keys.back(); break;
            case Event::object_end:
                // For {"a":1,"a":2} two keys were counted but the object holds one member, and 2
                // against 1 is a fault.
                if (keys.empty() || keys.back() != parsed.size()) throw Fault{};
                keys.pop_back();
                break;
            case Event::array_end:
                if (!keys.empty()) keys.pop_back();
                break;
            case Event::value: break;
        }
        // Returning false would drop the value from its parent, and the member count above would
        // no longer match.
        return true;
    };
    try {
        root_ = nlohmann::json::parse(text_, callback, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        return true;
    } catch (const Fault&) {
    } catch (const nlohmann::json::exception&) {
    }
    // What went wrong is not kept here; the tracking pass meets it again and can name its line.
    return false;
}

// Rebuilds the line and offset tables, then parses the text with a callback. `stack` mirrors the
// containers open at that point, which lets childPath() name the value about to start.
void JsonDoc::track(std::vector<Error>& faults, nlohmann::json* root) const {
    tracked_ = true;
    lineStarts_.assign(1, 0);
    offsets_.clear();
    const std::string_view text = text_;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
    const char* begin = text.data();
    const char* mark = begin;
    std::vector<Level> stack;
    auto here = [&]() { return static_cast<size_t>(mark - begin); };
    auto childPath = [&]() -> std::string {
        if (stack.empty()) return "";
        const Level& top = stack.back();
        return top.isArray ? child(top.path, top.index) : child(top.path, top.key);
    };
    auto afterValue = [&]() {
        if (!stack.empty() && stack.back().isArray) ++stack.back().index;
    };
    using Event = nlohmann::json::parse_event_t;
    auto callback = [&](int depth, Event event, nlohmann::json& parsed) -> bool {
        switch (event) {
            case Event::object_start:
            case Event::array_start: {
                if (depth >= kMaxDepth) throw TooDeep{};
                std::string p = childPath();
                // The parser has just read the opening bracket, so it lies one before the mark.
                // For an object member the key event already stored an offset, and emplace keeps
                // that earlier one.
                offsets_.emplace(p, here() ? here() - 1 : 0);
                Level l;
                l.isArray = event == Event::array_start;
                l.path = std::move(p);
                stack.push_back(std::move(l));
                break;
            }
            case Event::key: {
                Level& top = stack.back();
                top.key = parsed.get<std::string>();
                const std::string p = child(top.path, top.key);
                const size_t at = here() ? here() - 1 : 0;
                // The parse goes on after a repeat, so several can be reported in one pass. The
                // stored offset stays that of the first occurrence.
                if (!top.keys.insert(top.key).second) {
                    Error e;
                    e.file = file_;
                    e.line = lineAt(at);
                    e.field = p;
                    e.message = "duplicate key \"" + top.key + "\" (a later value would replace the earlier one)";
                    faults.push_back(std::move(e));
                } else {
                    offsets_.emplace(p, at);
                }
                break;
            }
            case Event::object_end:
            case Event::array_end:
                if (!stack.empty()) stack.pop_back();
                // The closed container may itself be an array element, so the index to raise is
                // its parent's, which is on top only after the pop.
                afterValue();
                break;
            case Event::value:
                if (!stack.empty() && stack.back().isArray) {
                    // Object members were recorded at their key. A number ends when the parser
                    // reads the character after it, perhaps a newline; one step back from the mark
                    // is still on the number's line.
                    offsets_.emplace(childPath(), here() ? here() - 1 : 0);
                }
                afterValue();
                break;
        }
        return true;
    };
    try {
        nlohmann::json parsed = nlohmann::json::parse(TrackingIterator(begin, &mark),
                                                      TrackingIterator(begin + text.size(), &mark), callback,
                                                      /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (root) *root = std::move(parsed);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
        const size_t colon = what.find(": ", what.find("parse error"));
        // The position is cut from the text because err.line already carries the line.
        if (colon != std::string::npos) what = what.substr(colon + 2);
        Error err;
        err.file = file_;
        // The parser counts bytes from 1, the line table from 0.
        err.line = lineAt(e.byte > 0 ? e.byte - 1 : 0);
        err.message = "invalid JSON: " + what;
        // A broken document reports this fault alone; duplicates found before it are dropped.
        faults.clear();
        faults.push_back(std::move(err));
    } catch (const TooDeep&) {
        Error err;
        err.file = file_;
        err.line = lineAt(here());
        err.message = "invalid JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
        faults.clear();
        faults.push_back(std::move(err));
    } catch (const nlohmann::json::exception& e) {
        Error err;
        err.file = file_;
        err.message = std::string("invalid JSON: ") + e.what();
        faults.clear();
        faults.push_back(std::move(err));
    }
}

int JsonDoc::lineAt(size_t offset) const {
    // With line starts 0, 10 and 25, offset 10 stops at the entry 25, whose index 2 is the 1-based
    // line.
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return static_cast<int>(it - lineStarts_.begin());
}

int JsonDoc::lineOf(std::string_view path) const {
    if (!tracked_) {
        std::vector<Error> faults;  // none: the plain parse found none
        track(faults, nullptr);
    }
    std::string p(path);
    for (;;) {
        auto it = offsets_.find(p);
        if (it != offsets_.end()) return lineAt(it->second);
        if (p.empty()) return 0;
        // Drops the last path step and tries again: "content[2].x", then "content[2]", then
        // "content", and last the empty path, which stands for the root.
        const size_t cut = p.find_last_of(".[");
        if (cut == std::string::npos) p.clear();
        else p.resize(cut);
    }
}

}  // namespace platform::library
