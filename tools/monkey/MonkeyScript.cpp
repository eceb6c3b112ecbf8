#include "MonkeyScript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace monkey {

namespace {

// A small deterministic generator (splitmix64), the same on every platform and library.
class Dice {
public:
    // The seed is mixed first: neighbouring seeds must not give shifted copies of one
    // sequence.
    explicit Dice(std::uint64_t seed) : state_(mix(seed ^ 0x632BE59BD9B4E019ull)) {}
    std::uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
    // From lo to hi, both included.
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    bool chance(double p) { return unit() < p; }
    // An index into `weights`, with those odds.
    size_t pick(std::initializer_list<double> weights) {
        double total = 0;
        for (double w : weights) total += w;
        double r = unit() * total;
        size_t i = 0;
        for (double w : weights) {
            if (r < w) return i;
            r -= w;
            ++i;
        }
        return weights.size() - 1;
    }

private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

constexpr int kMouse = -1;  // the mouse in the pointer lists below
constexpr int kFingers = 10;
constexpr double kIntroMs = 10500;      // the loading clip and the start scene's intro
constexpr double kIntoParkMs = 2600;    // the fade into the park

class Writer {
public:
    Writer(const ScriptOptions& o) : o_(o), dice_(o.seed) {}

    MonkeyScript run() {
        line("# monkey: seed " + std::to_string(o_.seed) + ", " + (o_.touch ? "touch" : "mouse") + ", " +
             num(o_.minutes) + " simulated minutes");
        wait(kIntroMs);
        click(0.5, 760.0 / 1080, "the start scene's play button");
        wait(kIntoParkMs);
        dump("start");
        const double end = now_ + o_.minutes * 60000;
        while (now_ < end) step();
        for (int p : std::set<int>(down_.begin(), down_.end())) release(p);
        wait(500);
        dump("end");
        script_.endMs = now_;
        script_.text = out_.str();
        return std::move(script_);
    }

private:
    void step() {
        if (!down_.empty()) {
            if (now_ - lastBusyDumpMs_ >= o_.dumpEveryMs) {
                dump("b" + std::to_string(++busyDumps_), false);
                lastBusyDumpMs_ = now_;
            }
            switch (dice_.pick({40, 30, 12, 12, 6})) {
                case 0: moveSome(); return;
                case 1: release(anyDown()); break;
                case 2: pressNew(); return;
                case 3: wait(dice_.between(0, 300)); return;
                default: wait(dice_.between(300, 1500)); return;  // a finger resting
            }
            if (down_.empty() && now_ - lastDumpMs_ >= o_.dumpEveryMs) dump("d" + std::to_string(++dumps_));
            return;
        }
        switch (dice_.pick({35, 10, drawerOpen_ ? 3.0 : 15.0, 3, 3, 4, 3, 5, drawerOpen_ ? 30.0 : 0.0})) {
            case 0: pressNew(); break;
            case 1: wait(dice_.between(50, 1500)); break;
            case 2:
                // The button stands on the drawer's top edge: lower while it is closed.
                click(0.61, (drawerOpen_ ? 967.0 : 1050.0) / 1080, "the drawer's button");
                drawerOpen_ = !drawerOpen_;
                break;
            case 3: line(dice_.chance(0.5) ? "key back" : "key home"); break;
            case 4:
                line("background");
                wait(dice_.between(0, 2000));
                line("foreground");
                break;
            case 5: resize(); break;
            case 6: click(0.5, 760.0 / 1080, "where the start scene's play button is"); break;
            case 7: tap(); break;
            default: pull(); break;
        }
        if (down_.empty() && now_ - lastDumpMs_ >= o_.dumpEveryMs) dump("d" + std::to_string(++dumps_));
    }

    // A new pointer goes down: on the drawer's row, where something was let go (a character,
    // likely), on another pointer (what it carries), on the ground or anywhere.
    void pressNew() {
        std::vector<int> free;
        if (!isDown(kMouse)) free.push_back(kMouse);
        for (int f = 0; f < kFingers; ++f) {
            if (!isDown(f)) free.push_back(f);
        }
        if (free.empty()) return;
        // Mostly fingers when they are touches, mostly the mouse when they are not.
        int p = free[static_cast<size_t>(dice_.between(0, static_cast<int>(free.size()) - 1))];
        if (!o_.touch && !isDown(kMouse) && dice_.chance(0.7)) p = kMouse;
        if (o_.touch && p == kMouse && free.size() > 1 && dice_.chance(0.7)) p = free[1];
        int x = 0, y = 0;
        switch (dice_.pick({35, 25, down_.empty() ? 0.0 : 30.0, 20, 20})) {
            case 0:  // the drawer's row of characters
                x = px(dice_.unit(), w_);
                y = px(0.84 + 0.14 * dice_.unit(), h_);
                break;
            case 1:
                if (!dropped_.empty()) {
                    const auto [dx, dy] = dropped_[static_cast<size_t>(dice_.between(0, static_cast<int>(dropped_.size()) - 1))];
                    x = std::clamp(dx + dice_.between(-30, 30), 0, w_ - 1);
                    y = std::clamp(dy + dice_.between(-120, 40), 0, h_ - 1);
                    break;
                }
                [[fallthrough]];
            case 2:
                if (!down_.empty()) {
                    const auto [ox, oy] = at_[anyDown()];
                    x = std::clamp(ox + dice_.between(-20, 20), 0, w_ - 1);
                    y = std::clamp(oy + dice_.between(-20, 20), 0, h_ - 1);
                    break;
                }
                [[fallthrough]];
            case 3:  // the park's ground
                x = px(dice_.unit(), w_);
                y = px(0.45 + 0.40 * dice_.unit(), h_);
                break;
            default:
                x = dice_.between(0, w_ - 1);
                y = dice_.between(0, h_ - 1);
                break;
        }
        line("press " + id(p) + " " + std::to_string(x) + " " + std::to_string(y));
        down_.push_back(p);
        at_[p] = {x, y};
    }

    // A free pointer (as pressNew picks it) goes down at (x, y).
    void pressAt(int x, int y) {
        int p = kMouse;
        if (o_.touch || isDown(kMouse)) {
            p = dice_.between(0, kFingers - 1);
            while (isDown(p)) p = (p + 1) % kFingers;
        }
        line("press " + id(p) + " " + std::to_string(x) + " " + std::to_string(y));
        down_.push_back(p);
        at_[p] = {x, y};
    }

    // A finger (or the mouse) takes a character of the open drawer's row up out of it; it
    // stays down, for the next steps to carry, let go or join.
    void pull() {
        pressAt(px(0.04 + 0.92 * dice_.unit(), w_), px(0.88 + 0.06 * dice_.unit(), h_));
        const int p = down_.back();
        auto& [x, y] = at_[p];
        const int ms = dice_.between(100, 600);
        x = std::clamp(x + dice_.between(-w_ / 8, w_ / 8), 0, w_ - 1);
        y = std::clamp(y - dice_.between(h_ / 8, h_ / 2), 0, h_ - 1);
        line("move " + id(p) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(ms));
        now_ += ms;
    }

    // A pointer that is down moves: up out of the drawer, across, or anywhere, at once or
    // over time (the other pointers stay where they are meanwhile).
    void moveSome() {
        const int p = anyDown();
        auto [x, y] = at_[p];
        int nx = x, ny = y;
        switch (dice_.pick({40, 30, 30})) {
            case 0: ny = y - dice_.between(40, h_ / 2); nx = x + dice_.between(-w_ / 6, w_ / 6); break;
            case 1: nx = x + dice_.between(-w_ / 2, w_ / 2); ny = y + dice_.between(-h_ / 8, h_ / 8); break;
            default: nx = dice_.between(0, w_ - 1); ny = dice_.between(0, h_ - 1); break;
        }
        // Now and then a little past the window's edge, as a finger may slide off it.
        const int margin = dice_.chance(0.1) ? 40 : 0;
        nx = std::clamp(nx, -margin, w_ - 1 + margin);
        ny = std::clamp(ny, -margin, h_ - 1 + margin);
        std::string cmd = "move " + id(p) + " " + std::to_string(nx) + " " + std::to_string(ny);
        if (dice_.chance(0.7)) {
            const int ms = dice_.between(40, 1200);
            cmd += " " + std::to_string(ms);
            now_ += ms;
        }
        line(cmd);
        at_[p] = {nx, ny};
    }

    void release(int p) {
        auto [x, y] = at_[p];
        line("release " + id(p) + " " + std::to_string(x) + " " + std::to_string(y));
        dropped_.push_back({x, y});
        if (dropped_.size() > 12) dropped_.erase(dropped_.begin());
        down_.erase(std::find(down_.begin(), down_.end(), p));
    }

    void click(double fx, double fy, const char* what) {
        const int p = o_.touch ? 0 : kMouse;
        const int x = px(fx, w_), y = px(fy, h_);
        line("press " + id(p) + " " + std::to_string(x) + " " + std::to_string(y) + "  # " + what);
        line("release " + id(p) + " " + std::to_string(x) + " " + std::to_string(y));
        at_[p] = {x, y};
    }

    // A short press and release in place, anywhere.
    void tap() {
        const int p = o_.touch ? dice_.between(0, kFingers - 1) : kMouse;
        const int x = dice_.between(0, w_ - 1), y = dice_.between(0, h_ - 1);
        line("press " + id(p) + " " + std::to_string(x) + " " + std::to_string(y));
        wait(dice_.between(0, 200));
        line("release " + id(p) + " " + std::to_string(x) + " " + std::to_string(y));
        at_[p] = {x, y};
    }

    void resize() {
        // Mostly back to the design size, else any size in the range.
        if (dice_.chance(0.3)) {
            w_ = kStartWidth;
            h_ = kStartHeight;
        } else {
            w_ = dice_.between(320, 3000);
            h_ = dice_.between(240, 2000);
        }
        line("resize " + std::to_string(w_) + " " + std::to_string(h_));
        for (auto& [p, xy] : at_) {
            xy.first = std::min(xy.first, w_ - 1);
            xy.second = std::min(xy.second, h_ - 1);
        }
        dropped_.clear();
    }

    void wait(double ms) {
        line("wait " + num(ms));
        now_ += ms;
    }

    void dump(const std::string& name, bool allUp = true) {
        line("dump " + name);
        script_.dumps.push_back({name, allUp});
        if (allUp) lastDumpMs_ = now_;
    }

    bool isDown(int p) const { return std::find(down_.begin(), down_.end(), p) != down_.end(); }
    int anyDown() { return down_[static_cast<size_t>(dice_.between(0, static_cast<int>(down_.size()) - 1))]; }
    static std::string id(int p) { return p == kMouse ? "mouse" : std::to_string(p); }
    static int px(double f, int side) { return std::clamp(static_cast<int>(std::lround(f * side)), 0, side - 1); }
    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    void line(const std::string& l) { out_ << l << '\n'; }

    const ScriptOptions& o_;
    Dice dice_;
    std::ostringstream out_;
    MonkeyScript script_;
    double now_ = 0;
    double lastDumpMs_ = 0;
    int dumps_ = 0;
    double lastBusyDumpMs_ = 0;
    int busyDumps_ = 0;
    int w_ = kStartWidth, h_ = kStartHeight;
    std::vector<int> down_;
    std::map<int, std::pair<int, int>> at_;
    std::vector<std::pair<int, int>> dropped_;  // where pointers came up lately
    bool drawerOpen_ = false;                   // as far as the script's own clicks tell
};

}  // namespace

MonkeyScript makeScript(const ScriptOptions& options) { return Writer(options).run(); }

}  // namespace monkey
