// Loading and compiling a clip library of 500 symbols (target: under 200 ms), and making
// clips from it. The library is generated: shapes with paths and gradients, multi-layer
// timelines with tweens, labels and stops, text fields, and clips nested three deep.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace {

// Returns one member of the "symbols" object, with no comma after it, so the caller places the
// separators. The closing quote of the key is the first character of the raw string. Only the name
// depends on i; the six shapes are the same in each symbol.
std::string art(int i) {
    const std::string n = std::to_string(i);
    return "\"Art" + n + R"(": {"content": [
      {"path": "M 0 0 C 20 -40 60 -40 80 0 S 140 40 160 0 Q 170 30 150 60 T 100 90 L 10 90 A 20 20 0 0 1 0 0 Z",
       "fill": "#E84A5F", "stroke": "#A8323F", "strokeWidth": 5},
      {"rect": [10, 10, 60, 30], "fill": {"linear": [0, 10, 0, 40], "stops": [[0, "#8FD3F4"], [1, "#FFFFFF", 0.5]]}},
      {"roundRect": [80, 10, 50, 40, 12], "fill": "#FECA57", "stroke": "#C9820A"},
      {"circle": [40, 60, 14], "fill": "#FFFFFF", "stroke": "#2D3436"},
      {"ellipse": [110, 60, 20, 12], "fill": "#2D3436"},
      {"circle": [0, 0, 30], "fill": {"radial": [0, 0, 30], "stops": [[0, "#FFF4E0", 0.9], [1, "#FECA57", 0]]}}
    ]})";
}

std::string clip(int i) {
    const std::string n = std::to_string(i);
    // Picks art by number, wrapping at the 100 that exist: for clip 14, a(0) to a(3) give Art98,
    // Art99, Art0 and Art1. The 100 here must match the count of art symbols in library(), or a
    // clip would name a symbol that is not there.
    auto a = [&](int k) { return "Art" + std::to_string((i * 7 + k) % 100); };
    // The "mover" keeps one symbol over frames 1 and 20, where the tweens run, and changes to
    // another at frame 40; 40 with a duration of 21 ends on frame 60, level with the "back" layer.
    return "\"Clip" + n + R"(": {"labels": {"open": 1, "close": 30}, "stops": [1, 29, 60],
      "layers": [
        {"name": "back", "keyframes": [
          {"frame": 1, "duration": 60, "content": [{"symbol": ")" + a(0) + R"(", "name": "back"}]}]},
        {"name": "move", "keyframes": [
          {"frame": 1, "tween": "easeOut", "content": [{"symbol": ")" + a(1) + R"(", "name": "mover", "x": 0}]},
          {"frame": 20, "tween": "linear", "content": [{"symbol": ")" + a(1) + R"(", "name": "mover", "x": 200, "rotation": 90}]},
          {"frame": 40, "duration": 21, "content": [{"symbol": ")" + a(2) + R"(", "name": "mover", "scale": 1.5}]}]},
        {"name": "text", "keyframes": [
          {"frame": 1, "content": [{"text": "Hello 你好", "name": "label", "width": 200, "size": 28, "bold": true}]},
          {"frame": 30, "content": [{"text": "Bye 再见", "name": "label", "width": 200, "size": 28}, {"symbol": ")" + a(3) + R"(", "alpha": 0.5}]}]}
      ]})";
}

std::string holder(int i) {
    const std::string n = std::to_string(i);
    std::string c = "\"Holder" + n + R"(": {"content": [)";
    for (int k = 0; k < 4; ++k) {
        if (k) c += ", ";
        // Four consecutive clips, wrapping at 300: Holder1 takes Clip3 to Clip6, and Holder99
        // takes Clip297, Clip298, Clip299 and Clip0. They stand 100 units apart.
        c += R"({"symbol": "Clip)" + std::to_string((i * 3 + k) % 300) + R"(", "name": "c)" + std::to_string(k) +
             R"(", "x": )" + std::to_string(k * 100) + "}";
    }
    return c + "]}";
}

const std::string& library() {
    static const std::string text = [] {
        std::string s = "{\"symbols\": {\n";
        for (int i = 0; i < 100; ++i) s += art(i) + ",\n";
        for (int i = 0; i < 300; ++i) s += clip(i) + ",\n";
        // The last holder gets no comma, since JSON allows none before a closing brace.
        for (int i = 0; i < 100; ++i) s += holder(i) + (i < 99 ? ",\n" : "\n");
        return s + "}}";
    }();
    return text;
}

void LoadAndCompile500Symbols(benchmark::State& state) {
    for (auto _ : state) {
        // A new domain for each pass, so no pass finds symbols loaded by an earlier one; making
        // and destroying it is part of the time.
        platform::library::Domain d;
        const auto errors = d.loadBytes(library(), "bench.json");
        if (!errors.empty()) {
            state.SkipWithError(errors[0].text().c_str());
            return;
        }
        benchmark::DoNotOptimize(d.symbolNames().size());
    }
    state.counters["bytes"] = static_cast<double>(library().size());
}
BENCHMARK(LoadAndCompile500Symbols)->Unit(benchmark::kMillisecond);

void Create100NestedClips(benchmark::State& state) {
    // Loaded once, before the timed loop, so the figure covers creation alone.
    platform::library::Domain d;
    const auto errors = d.loadBytes(library(), "bench.json");
    if (!errors.empty()) {
        state.SkipWithError(errors[0].text().c_str());
        return;
    }
    for (auto _ : state) {
        // Each holder brings four clips with their art, and the returned object is dropped before
        // the next is made.
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(d.create("Holder" + std::to_string(i)));
        // Called within the timed loop, so its cost counts towards the hundred holders.
        platform::flushFrameScripts();
    }
}
BENCHMARK(Create100NestedClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
