// Checks and compiles library files: reads every symbol, loads pictures, resolves the
// symbols that instances name, refuses symbols that contain themselves or nest too deep,
// and turns each timeline into per-frame display lists (tweens interpolated), checking that
// no frame shows two children of one instance name.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <unordered_map>

#include "platform/library/Domain.h"
#include "platform/library/FieldReader.h"
#include "platform/library/JsonDoc.h"
#include "platform/library/Library.h"
#include "platform/library/Names.h"
#include "platform/library/SymbolReader.h"

namespace platform::library {

namespace {
// Past this many, run() keeps the first 200 after sorting and adds one closing line with the count
// of the rest.
constexpr size_t kMaxErrors = 200;
// Depth counts the symbol itself: one without instances of this batch has depth 1. Depth 64 passes
// and 65 is refused.
constexpr int kMaxNesting = 64;
// Counted over all symbols of one compile. A frame that reuses the previous frame's list adds
// nothing, so long still timelines cost little.
constexpr size_t kMaxFrameItems = 4'000'000;
// Threads that parse the files of one load (the calling one included).
constexpr size_t kParseThreads = 4;

double ease(Tween t, double x) {
    switch (t) {
        case Tween::EaseIn: return x * x;
        case Tween::EaseOut: return 1 - (1 - x) * (1 - x);
        case Tween::EaseInOut: return x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x);
        default: return x;
    }
}

// Blends two placements: t = 0 gives a, and t = 1 gives b, with rotation equal up to whole turns.
// Starting from a copy of a means that a field not blended below keeps a's value.
Placement lerp(const Placement& a, const Placement& b, double t) {
    Placement p = a;
    p.x = a.x + (b.x - a.x) * t;
    p.y = a.y + (b.y - a.y) * t;
    p.scaleX = a.scaleX + (b.scaleX - a.scaleX) * t;
    p.scaleY = a.scaleY + (b.scaleY - a.scaleY) * t;
    // The short way round, as a motion tween turns.
    double d = std::fmod(b.rotation - a.rotation, 360.0);
    // fmod leaves d between -360 and 360, and these two steps bring it into (-180, 180]. From 350
    // to 10 degrees d is -340, then 20, so halfway is 360 and not 180. An exact half turn goes the
    // positive way. The result is not wrapped back into 0 to 360.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    p.rotation = a.rotation + d * t;
    p.alpha = a.alpha + (b.alpha - a.alpha) * t;
    return p;
}
}  // namespace

// Holds the state of one compile and is meant for a single run(), which moves the errors and file
// records out. The passes share lib_, files_ and errors_, and a symbol is addressed by its index
// in lib_->symbols_.
class Compiler {
public:
    explicit Compiler(const Domain* known) : known_(known), lib_(std::make_shared<Library>()) {}

    // Each stage relies on the one before: resolve() sets the symbol pointers that checkNesting()
    // follows, and frames are built for symbols that passed the checks. All files are read before
    // the first test of errors_, so mistakes in several files are reported together, while a later
    // stage never works on a half-read library.
    CompileResult run(std::vector<Source> sources) {
        std::vector<std::unique_ptr<JsonDoc>> docs = parseAll(sources);
        for (size_t i = 0; i < sources.size(); ++i) readFile(std::move(sources[i]), std::move(docs[i]));
        if (errors_.empty()) loadPictures();
        if (errors_.empty()) resolve();
        if (errors_.empty()) checkNames();
        if (errors_.empty()) checkNesting();
        if (errors_.empty()) {
            // The loop goes on after a symbol with errors, so one run can report name clashes in
            // several symbols.
            for (size_t i = 0; i < lib_->symbols_.size(); ++i) compileFrames(i);
        }
        if (errors_.empty()) checkRoots();
        // In the order of the files and their lines (symbols are read in name order).
        std::map<std::string, size_t> fileOrder;
        for (size_t i = 0; i < files_.size(); ++i) fileOrder.emplace(files_[i].info.name, i);
        // A stable sort keeps errors on the same line in the order they were found.
        std::stable_sort(errors_.begin(), errors_.end(), [&](const Error& a, const Error& b) {
            const size_t fa = fileOrder.count(a.file) ? fileOrder[a.file] : 0;
            const size_t fb = fileOrder.count(b.file) ? fileOrder[b.file] : 0;
            return fa != fb ? fa < fb : a.line < b.line;
        });
        CompileResult r;
        // With 250 errors, 200 are kept and a 201st entry says that 50 more exist. It takes the
        // file of the last error kept, so it stays beside that one.
        if (errors_.size() > kMaxErrors) {
            const size_t more = errors_.size() - kMaxErrors;
            errors_.resize(kMaxErrors);
            Error e;
            e.file = errors_.back().file;
            e.message = "... and " + std::to_string(more) + " more errors";
            errors_.push_back(std::move(e));
        }
        r.errors = std::move(errors_);
        // The name table, the file list and the used libraries are filled in only here, once
        // nothing failed. With any error r.library stays empty, so the caller has no partial
        // library to add.
        if (r.errors.empty()) {
            for (SymbolDef& s : lib_->symbols_) lib_->byName_.emplace(s.name, &s);
            for (File& f : files_) lib_->files_.push_back(std::move(f.info));
            lib_->uses_.assign(uses_.begin(), uses_.end());
            r.library = lib_;
        }
        return r;
    }

private:
    // Exists only for a file whose JSON parsed. The document is kept after reading because the
    // later passes still need it to place their errors.
    struct File {
        Source source;
        std::unique_ptr<JsonDoc> doc;
        Library::File info;
        // The root as the file writes it, not yet checked. checkRoots() copies it to info.root
        // once it proves to be a clip of this file.
        std::string root;
        std::string rootPath;
    };

    // Needs fileOf_ to have an entry for the symbol, which readFile() adds together with the
    // symbol. What the returned Diag reports lands in errors_, which is what stops the next stage.
    Diag diagFor(size_t symbolIndex) {
        const SymbolDef& s = lib_->symbols_[symbolIndex];
        Diag d(*files_[fileOf_[symbolIndex]].doc, errors_);
        d.setSymbol(s.name, JsonDoc::child("symbols", s.name));
        return d;
    }

    // The documents of the sources, in their order; several files are parsed side by side
    // (each document is its own), the largest first.
    static std::vector<std::unique_ptr<JsonDoc>> parseAll(const std::vector<Source>& sources) {
        std::vector<std::unique_ptr<JsonDoc>> docs(sources.size());
        std::vector<size_t> order(sources.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Starting with the largest keeps a big file from being begun last, when the other threads
        // have already run out of work.
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return sources[a].text.size() > sources[b].text.size(); });
        std::atomic<size_t> next{0};
        auto work = [&] {
            // fetch_add gives each position to exactly one thread, so no two threads write the
            // same slot of docs and no lock is needed. A thread stops when the number it draws is
            // past the end. Results go to the source's own index, so sorting the work does not
            // change the order of docs.
            for (size_t k; (k = next.fetch_add(1)) < order.size();) {
                const Source& s = sources[order[k]];
                docs[order[k]] = std::make_unique<JsonDoc>(s.name, s.text);
            }
        };
        // The calling thread works too, so it is taken off the count: 10 sources start 3 helpers,
        // one source starts none. For no sources nothing is subtracted, since 0 - 1 would wrap to
        // a huge size_t.
        const size_t helpers = std::min<size_t>(kParseThreads, sources.size()) - (sources.empty() ? 0 : 1);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
        work();
        // The helpers use next, order, docs and sources by reference, so they must all have ended
        // before this function returns.
        for (std::thread& t : threads) t.join();
        return docs;
    }

    // Takes over one source and its document, then adds the file's symbols to lib_. A fault in one
    // symbol skips that symbol and reading goes on, so a single pass lists them all. A document
    // that did not parse passes on its errors and gets no entry in files_.
    void readFile(Source source, std::unique_ptr<JsonDoc> doc) {
        File f;
        f.doc = std::move(doc);
        f.info.name = source.name;
        f.source = std::move(source);
        if (!f.doc->ok()) {
            errors_.insert(errors_.end(), f.doc->errors().begin(), f.doc->errors().end());
            return;
        }
        const size_t fileIndex = files_.size();
        files_.push_back(std::move(f));
        // This reference holds for this call only: the next file's push_back may move the entries
        // of files_. The JsonDoc itself stays where it is, being held by pointer.
        File& file = files_.back();
        Diag d(*file.doc, errors_);
        Obj top(d, file.doc->root(), "", "a library (an object with \"symbols\")");
        if (!top.valid()) return;
        top.allow({"symbols", "root"});
        if (auto r = top.string("root")) {
            file.root = *r;
            file.rootPath = top.at("root");
        }
        const nlohmann::json* syms = top.get("symbols");
        if (!syms) {
            d.error("", "a library needs \"symbols\": an object of symbol name: symbol");
            return;
        }
        if (!syms->is_object()) {
            d.error("symbols", "expected an object of symbol name: symbol, got " + typeName(*syms));
            return;
        }
        for (auto it = syms->begin(); it != syms->end(); ++it) {
            const std::string& name = it.key();
            const std::string path = JsonDoc::child("symbols", name);
            d.setSymbol(name, path);
            if (!isQualifiedName(name)) {
                d.error(path, "a symbol name is dot-separated identifiers (letters, digits, '_'), e.g. \"TPL_CLICK_HINT\" or \"canting.Lamp1\"");
                continue;
            }
            // Names are unique over all files compiled together, whichever file comes first.
            if (auto seen = batchNames_.find(name); seen != batchNames_.end()) {
                d.error(path, "symbol \"" + name + "\" is defined in " + files_[seen->second].info.name + " already");
                continue;
            }
            // A loaded symbol cannot be replaced by a later load. This also means that a name
            // found in the batch can never stand for a loaded symbol as well, which resolve()
            // relies on.
            if (known_) {
                if (const SymbolDef* k = known_->find(name)) {
                    d.error(path, "symbol \"" + name + "\" is loaded already (from " + k->file + ")");
                    continue;
                }
            }
            // The name is claimed before the symbol's body is read, so a second definition in
            // another file is still reported when this one has faults of its own.
            batchNames_.emplace(name, fileIndex);
            SymbolDef& s = lib_->symbols_.emplace_back();
            s.name = name;
            s.file = file.info.name;
            // Lets a later compile get from a symbol to shared ownership of its library; resolve()
            // does so for instances of loaded symbols.
            s.owner = lib_.get();
            // Must stay in step with symbols_: the same index means the same symbol in both.
            fileOf_.push_back(fileIndex);
            file.info.symbols.push_back(name);
            readSymbol(d, it.value(), path, s);
        }
    }

    // Reads and decodes the PNG of each picture symbol, and symbols of one file that name the same
    // picture share one BitmapData.
    void loadPictures() {
        std::map<std::pair<size_t, std::string>, BitmapDataPtr> cache;
        for (size_t i = 0; i < lib_->symbols_.size(); ++i) {
            SymbolDef& s = lib_->symbols_[i];
            if (s.pictureFile.empty()) continue;
            Diag d = diagFor(i);
            const std::string path = JsonDoc::child(JsonDoc::child("symbols", s.name), "bitmap");
            const File& f = files_[fileOf_[i]];
            // The file index is part of the key because each source has its own reader: the same
            // picture name beside another library file may be another picture.
            auto key = std::make_pair(fileOf_[i], s.pictureFile);
            if (auto c = cache.find(key); c != cache.end()) {
                s.picture = c->second;
            } else if (!f.source.readFile) {
                d.error(path, "picture \"" + s.pictureFile + "\": this library has no files beside it (it was loaded from bytes), so it cannot show pictures");
            } else {
                std::string err;
                if (Result<std::string> read = f.source.readFile(s.pictureFile); !read) {
                    d.error(path, read.error());
                } else if (auto bmp = BitmapData::fromPngBytes(*read, &err)) {
                    // Only a decoded picture is cached, so each symbol that names a bad file gets
                    // its own error.
                    s.picture = cache[key] = bmp;
                } else {
                    d.error(path, "picture file \"" + s.pictureFile + "\" is not a readable PNG" + (err.empty() ? "" : ": " + err));
                }
            }
            // A picture shows no timeline of its own.
            s.frames.assign(1, std::make_shared<const DisplayList>());
            // frames and stops get one entry each, making a picture a symbol of one empty frame.
            // compileFrames() leaves picture symbols alone, so these values stand.
            s.stops.assign(1, 0);
        }
    }

    // Copies the names of the batch and of the loaded symbols. It is called only to suggest a
    // spelling for an unknown name, so a library without such errors never pays for it.
    std::vector<std::string> allNames() const {
        std::vector<std::string> names;
        for (const auto& [n, f] : batchNames_) names.push_back(n);
        if (known_) {
            for (const std::string& n : known_->symbolNames()) names.push_back(n);
        }
        return names;
    }

    // Turns the symbol name of each instance into a pointer. It runs after all files are read, so
    // an instance may name a symbol defined later or in another file of the batch. The pointers
    // lead into lib_->symbols_, which must not gain or lose symbols from here on.
    void resolve() {
        std::unordered_map<std::string, const SymbolDef*> byName;
        for (const SymbolDef& s : lib_->symbols_) byName.emplace(s.name, &s);
        for (size_t i = 0; i < lib_->symbols_.size(); ++i) {
            SymbolDef& s = lib_->symbols_[i];
            Diag d = diagFor(i);
            for (LayerDef& layer : s.layers) {
                for (KeyframeDef& kf : layer.keyframes) {
                    d.setFrame(kf.start);
                    for (ElementDef& e : kf.elements) {
                        if (e.kind != ElementDef::Kind::Instance) continue;
                        auto it = byName.find(e.symbolName);
                        if (it != byName.end()) {
                            e.symbol = it->second;
                        } else if (known_ && known_->find(e.symbolName)) {
                            e.symbol = known_->find(e.symbolName);
                            // Holds the loaded library while this one is compiled, since its
                            // symbols are now pointed at. The set keeps one entry however many
                            // instances use that library.
                            if (e.symbol->owner) uses_.insert(e.symbol->owner->shared_from_this());
                        } else if (isTooLongName(e.symbolName)) {
                            d.error(JsonDoc::child(e.path, "symbol"), "unknown symbol: " + tooLongName(e.symbolName));
                        } else {
                            d.error(JsonDoc::child(e.path, "symbol"),
                                    "unknown symbol \"" + e.symbolName + "\"" + didYouMean(e.symbolName, allNames()));
                        }
                    }
                }
            }
        }
    }

    // A name made by create() must mean one thing: a symbol's name is not another symbol's
    // class, in this library or the loaded ones.
    void checkNames() {
        for (size_t i = 0; i < lib_->symbols_.size(); ++i) {
            const SymbolDef& s = lib_->symbols_[i];
            // A symbol whose class equals its own name is fine, as both lead to the same symbol.
            if (s.className.empty() || s.className == s.name) continue;
            Diag d = diagFor(i);
            const std::string path = JsonDoc::child(JsonDoc::child("symbols", s.name), "class");
            if (batchNames_.count(s.className)) {
                d.error(path, "class \"" + s.className + "\" is also the name of a symbol in " +
                                  files_[batchNames_.at(s.className)].info.name + "; create() would not know which is meant");
            } else if (known_ && known_->find(s.className)) {
                d.error(path, "class \"" + s.className + "\" is also the name of a symbol loaded from " +
                                  known_->find(s.className)->file + "; create() would not know which is meant");
            }
        }
        if (!known_) return;
        for (size_t i = 0; i < lib_->symbols_.size(); ++i) {
            const SymbolDef& s = lib_->symbols_[i];
            for (const SymbolDef* other : known_->withClass(s.name)) {
                if (other->name == s.name) continue;
                Diag d = diagFor(i);
                d.error(JsonDoc::child("symbols", s.name), "symbol name \"" + s.name + "\" is the class of symbol \"" +
                                                               other->name + "\" (" + other->file + "); create() would not know which is meant");
                // One error for the symbol is enough, even if several loaded symbols have that
                // class.
                break;
            }
        }
    }

    // No symbol may contain itself, directly or through others, and nesting stays bounded
    // (building a clip descends through it).
    void checkNesting() {
        const size_t n = lib_->symbols_.size();
        std::unordered_map<const SymbolDef*, size_t> index;
        for (size_t i = 0; i < n; ++i) index.emplace(&lib_->symbols_[i], i);
        struct Edge {
            size_t to;
            const ElementDef* element;
            int frame;
        };
        std::vector<std::vector<Edge>> edges(n);
        for (size_t i = 0; i < n; ++i) {
            for (const LayerDef& layer : lib_->symbols_[i].layers) {
                for (const KeyframeDef& kf : layer.keyframes) {
                    for (const ElementDef& e : kf.elements) {
                        if (e.kind != ElementDef::Kind::Instance || !e.symbol) continue;
                        auto it = index.find(e.symbol);
                        // Instances of loaded symbols get no edge. Those were compiled before this
                        // batch, so they cannot lead back into it and close a loop.
                        if (it != index.end()) edges[i].push_back({it->second, &e, kf.start});
                    }
                }
            }
        }
        // White is not yet visited, Grey is on the current path, and Black is finished with its
        // depth known. Meeting Grey means a loop; meeting Black is just a symbol used in several
        // places, which is allowed.
        enum : char { White, Grey, Black };
        std::vector<char> colour(n, White);
        std::vector<int> depth(n, 1);
        struct Step {
            size_t node;
            size_t next;
        };
        for (size_t root = 0; root < n; ++root) {
            if (colour[root] != White) continue;
            std::vector<Step> stack{{root, 0}};
            colour[root] = Grey;
            while (!stack.empty()) {
                Step& top = stack.back();
                if (top.next < edges[top.node].size()) {
                    // next moves on before the edge is followed, so when the child is done the
                    // walk resumes with the following edge.
                    const Edge& e = edges[top.node][top.next++];
                    if (colour[e.to] == Grey) {
                        // Names the loop without the way into it. If A contains B, B contains C
                        // and C contains B, the path is A, B, C and the message reads "B" > "C" >
                        // "B".
                        std::string chain;
                        bool on = false;
                        for (const Step& st : stack) {
                            if (st.node == e.to) on = true;
                            if (on) chain += "\"" + lib_->symbols_[st.node].name + "\" > ";
                        }
                        chain += "\"" + lib_->symbols_[e.to].name + "\"";
                        Diag d = diagFor(top.node);
                        d.setFrame(e.frame);
                        d.error(JsonDoc::child(e.element->path, "symbol"), "a symbol cannot contain itself: " + chain);
                        return;
                    }
                    if (colour[e.to] == White) {
                        colour[e.to] = Grey;
                        // The push may move the stack's storage and leave top dangling, so nothing
                        // may use top after it in this round.
                        stack.push_back({e.to, 0});
                    }
                    continue;
                }
                // All children are Black here, so their depths are final. If A contains B and B
                // contains C, the depths are 1 for C, 2 for B and 3 for A.
                int deepest = 0;
                for (const Edge& e : edges[top.node]) deepest = std::max(deepest, depth[e.to]);
                depth[top.node] = 1 + deepest;
                colour[top.node] = Black;
                if (depth[top.node] > kMaxNesting) {
                    Diag d = diagFor(top.node);
                    d.error(JsonDoc::child("symbols", lib_->symbols_[top.node].name),
                            "symbols nest more than " + std::to_string(kMaxNesting) + " deep inside this one");
                    return;
                }
                stack.pop_back();
            }
        }
    }

    // Builds the key by which an element is recognised again on another keyframe of its layer. An
    // instance of Lamp named a gives "iLamp=a", and two unnamed ones give "iLamp#0" and "iLamp#1",
    // so unnamed elements are paired by their order. A shape's key holds the keyframe's start and
    // ignores its name, so a shape is never carried over to another keyframe.
    static std::string elementKey(const ElementDef& e, int kfStart, std::map<std::string, int>& unnamed) {
        std::string base;
        switch (e.kind) {
            case ElementDef::Kind::Instance: base = "i" + e.symbolName; break;
            case ElementDef::Kind::Text: base = "t"; break;
            case ElementDef::Kind::Shape: base = "s" + std::to_string(kfStart); break;
        }
        if (!e.name.empty() && e.kind != ElementDef::Kind::Shape) return base + "=" + e.name;
        return base + "#" + std::to_string(unnamed[base]++);
    }

    // Numbers the elements, finds the goal of each tween, then walks the frames once and stores
    // one display list per frame. It needs symbol pointers, names and nesting checked already.
    void compileFrames(size_t si) {
        SymbolDef& s = lib_->symbols_[si];
        if (s.isPicture() || !s.pictureFile.empty()) return;
        Diag d = diagFor(si);
        std::map<std::string, int> ids;
        for (size_t li = 0; li < s.layers.size(); ++li) {
            for (KeyframeDef& kf : s.layers[li].keyframes) {
                // Starts anew for each keyframe, so that the first unnamed element of a kind here
                // matches the first one on the next keyframe.
                std::map<std::string, int> unnamed;
                for (ElementDef& e : kf.elements) {
                    // The layer number in front keeps equal elements on different layers apart.
                    const std::string key = std::to_string(li) + "\x1f" + elementKey(e, kf.start, unnamed);
                    // A new key gets the next free number, as the size is taken before the
                    // insertion; a known key keeps its number. Identities thus run from 0 to
                    // s.identities - 1.
                    e.identity = ids.emplace(key, static_cast<int>(ids.size())).first->second;
                }
            }
        }
        s.identities = static_cast<int>(ids.size());

        // For each tweening keyframe: where each of its elements goes on the next keyframe.
        std::map<const KeyframeDef*, std::unordered_map<int, const ElementDef*>> targets;
        for (const LayerDef& layer : s.layers) {
            // The last keyframe of a layer has no successor and gets no targets, so its elements
            // stay where they are even if it is marked as a tween.
            for (size_t k = 0; k + 1 < layer.keyframes.size(); ++k) {
                const KeyframeDef& kf = layer.keyframes[k];
                if (kf.tween == Tween::None) continue;
                auto& m = targets[&kf];
                for (const ElementDef& e : layer.keyframes[k + 1].elements) m.emplace(e.identity, &e);
            }
        }

        const size_t layers = s.layers.size();
        // One position per layer that only moves forward as f rises, so finding the active
        // keyframes does not search from the start on each frame. It relies on the keyframes being
        // in frame order.
        std::vector<size_t> cursor(layers, 0);
        // -1 means no keyframe on this frame, so -2 serves as a value that no frame can have.
        std::vector<int> prevActive(layers, -2);
        std::shared_ptr<const DisplayList> prevList;
        std::set<std::string> reported;
        s.frames.clear();
        s.frames.reserve(static_cast<size_t>(s.totalFrames));
        for (int f = 1; f <= s.totalFrames; ++f) {
            std::vector<int> active(layers, -1);
            bool changed = !prevList, tweening = false;
            for (size_t li = 0; li < layers; ++li) {
                const auto& kfs = s.layers[li].keyframes;
                size_t& c = cursor[li];
                while (c < kfs.size() && kfs[c].end < f) ++c;
                // A layer may have gaps. With keyframes on 1 to 5 and 8 to 10, frame 6 moves the
                // cursor to the second, which has not started, so the layer stays at -1.
                if (c < kfs.size() && kfs[c].start <= f) active[li] = static_cast<int>(c);
                if (active[li] != prevActive[li]) changed = true;
                if (active[li] >= 0 && kfs[static_cast<size_t>(active[li])].tween != Tween::None) tweening = true;
            }
            // Frames that look the same share one list. A tweening layer forces a new list on each
            // frame, since the places change while the keyframe does not.
            if (!changed && !tweening) {
                s.frames.push_back(prevList);
                continue;
            }
            auto list = std::make_shared<DisplayList>();
            for (size_t li = 0; li < layers; ++li) {
                if (active[li] < 0) continue;
                const KeyframeDef& kf = s.layers[li].keyframes[static_cast<size_t>(active[li])];
                const std::unordered_map<int, const ElementDef*>* to = nullptr;
                if (kf.tween != Tween::None) to = &targets[&kf];
                // Dividing by end + 1 - start puts the full target place on the next keyframe's
                // first frame. For a keyframe from 1 to 10, frame 1 gives 0, frame 6 gives 0.5 and
                // frame 10 gives 0.9. An active keyframe contains f, so the divisor is at least 1.
                const double t = ease(kf.tween, static_cast<double>(f - kf.start) / (kf.end + 1 - kf.start));
                for (const ElementDef& e : kf.elements) {
                    // The item points at the element inside the symbol's layers, so these must not
                    // be changed once frames are built.
                    FrameItem item{&e, e.place};
                    if (to && e.kind != ElementDef::Kind::Shape) {
                        // An element with no partner on the next keyframe keeps its own place for
                        // the whole tween.
                        if (auto it = to->find(e.identity); it != to->end()) item.place = lerp(e.place, it->second->place, t);
                    }
                    list->push_back(item);
                }
            }
            // One instance name a frame, so that lookup by name finds the one meant.
            std::unordered_map<std::string_view, const ElementDef*> names;
            for (const FrameItem& item : *list) {
                const ElementDef* e = item.element;
                if (e->name.empty()) continue;
                auto [it, fresh] = names.emplace(e->name, e);
                // reported lasts for the whole symbol, so a clash that stays for 100 frames gives
                // one error, on the first frame that shows it.
                if (!fresh && reported.insert(e->name).second) {
                    d.setFrame(f);
                    d.error(JsonDoc::child(e->path, "name"), "instance name \"" + e->name + "\" is used twice on frame " +
                                                                 std::to_string(f) + " (also at " + relative(s, it->second->path) + ")");
                }
            }
            totalItems_ += list->size();
            if (totalItems_ > kMaxFrameItems) {
                d.setFrame(f);
                d.error(JsonDoc::child("symbols", s.name), "the library is too large: over " + std::to_string(kMaxFrameItems) + " placed items over all frames");
                return;
            }
            prevList = list;
            prevActive = active;
            s.frames.push_back(std::move(list));
        }
    }

    // Shortens a path for a message that already concerns symbol s. A path outside the symbol is
    // returned whole.
    static std::string relative(const SymbolDef& s, const std::string& path) {
        const std::string prefix = JsonDoc::child("symbols", s.name) + ".";
        return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
    }

    // A file's root must be defined in that same file, not merely in the batch, and must be a
    // clip. Files that name no root are skipped and leave info.root unset.
    void checkRoots() {
        for (File& f : files_) {
            if (f.root.empty()) continue;
            Diag d(*f.doc, errors_);
            const SymbolDef* s = lib_->find(f.root);
            if (!s) {
                // The library's name table is filled by run() after this check, so the symbols are
                // searched directly.
                for (const SymbolDef& c : lib_->symbols_) {
                    if (c.name == f.root) s = &c;
                }
            }
            if (!s || s->file != f.info.name) {
                d.error(f.rootPath, "the root \"" + f.root + "\" is not a symbol of this file" + didYouMean(f.root, f.info.symbols));
            } else if (s->isPicture()) {
                d.error(f.rootPath, "the root \"" + f.root + "\" is a picture; the root is a clip");
            } else {
                f.info.root = f.root;
            }
        }
    }

    // The symbols loaded earlier, or null when there are none to look at. It is not owned and must
    // outlive run().
    const Domain* known_;
    std::shared_ptr<Library> lib_;
    std::vector<Error> errors_;
    std::vector<File> files_;
    std::vector<size_t> fileOf_;  // by symbol index
    // Symbol name to the index in files_ of the file that defines it.
    std::unordered_map<std::string, size_t> batchNames_;
    // The earlier libraries whose symbols this batch's instances point at.
    std::set<std::shared_ptr<const Library>> uses_;
    size_t totalItems_ = 0;
};

// Uses a fresh Compiler for each call, so nothing carries over from one load to the next.
CompileResult compile(std::vector<Source> sources, const Domain* known) {
    Compiler c(known);
    return c.run(std::move(sources));
}

}  // namespace platform::library
