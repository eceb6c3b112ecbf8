#pragma once
// The program's one source of randomness: a small fast generator (xoshiro256**) behind a
// seed, so that a run can be replayed. Tests seed it or script the values it gives.
// Used from the frame loop's thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed);
    // Seeded from the system's entropy (the app's default).
    Random();

    // Restarts the sequence from this seed and drops any scripted values.
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Uniform in [0, 1).
    double random();
    // Uniform whole number from a to b, both included (the order of a and b does not matter).
    int intIn(int a, int b);
    // Uniform in [a, b).
    double realIn(double a, double b);

    // The next calls of random() (and so of intIn and realIn) give these values, in order
    // (after any scripted values still waiting), before the generator takes over again.
    // Values are clamped into [0, 1); NaN counts as 0.
    void script(std::vector<double> values);
    std::size_t scriptedLeft() const { return script_.size(); }

private:
    std::uint64_t next();

    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
    std::deque<double> script_;
};

// The program's random source.
Random& rng();
// Installs a random source (tests). Passing nullptr restores a fresh entropy-seeded one.
void setRng(std::shared_ptr<Random> r);

}  // namespace platform
