/*
 * Expands a 64-bit seed into four words of generator state and draws doubles from it, which the
 * integer and real ranges then scale. Scripted values are used up first and leave the generator's
 * state untouched. One shared instance, made on first use, serves callers of rng() until another
 * is installed.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace platform {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t entropySeed() {
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        std::random_device rd;
        seed ^= (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        // No entropy device: the time alone will do for a play set.
    }
    return seed;
}

constexpr double kBelowOne = 0x1.fffffffffffffp-1;  // the largest double below 1

std::shared_ptr<Random>& current() {
    static std::shared_ptr<Random> r = std::make_shared<Random>();
    return r;
}

}  // namespace

Random::Random(std::uint64_t seed) { reseed(seed); }

Random::Random() : Random(entropySeed()) {}

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // Each call advances x, so even seed 0 yields four mixed words; a state of all zeros would
    // make the generator return 0 forever.
    for (auto& w : s_) w = splitmix64(x);
    script_.clear();
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::random() {
    if (!script_.empty()) {
        double v = script_.front();
        script_.pop_front();
        if (!(v > 0)) return 0;  // NaN too
        return v < 1 ? v : kBelowOne;
    }
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and rounding cannot
    // reach 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::intIn(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened to 64 bits first, since the full int range would overflow. For 1 to 6 the span is 6,
    // and a draw of 0.5 gives offset 3, so 4.
    const auto span = static_cast<double>(static_cast<std::int64_t>(b) - a + 1);
    auto offset = static_cast<std::int64_t>(std::floor(random() * span));
    const std::int64_t v = static_cast<std::int64_t>(a) + offset;
    return static_cast<int>(v > b ? b : v);
}

double Random::realIn(double a, double b) { return a + (b - a) * random(); }

void Random::script(std::vector<double> values) {
    script_.insert(script_.end(), values.begin(), values.end());
}

Random& rng() { return *current(); }

// References obtained from rng() earlier dangle once the replaced generator has no other owner.
void setRng(std::shared_ptr<Random> r) { current() = r ? std::move(r) : std::make_shared<Random>(); }

}  // namespace platform
