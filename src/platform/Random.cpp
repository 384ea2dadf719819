/*
 * All draws come from one generator, so the same seed and the same order of calls repeat the same
 * numbers.
 */
#include "Random.h"
#include <chrono>

namespace plat {

namespace {
uint64_t clockSeed() {
    auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    uint64_t s = static_cast<uint64_t>(t) ^ 0x9E3779B97F4A7C15ull;
    return s ? s : 1;
}
} // namespace

Random::Random(uint64_t seed) : seed_(0) { setSeed(seed); }

void Random::setSeed(uint64_t seed) {
    // Keeps the seed really used, so seed() can repeat a run that was started with 0.
    seed_ = seed ? seed : clockSeed();
    gen_.seed(seed_);
}

int Random::InRange(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int64_t> d(lo, hi);
    return static_cast<int>(d(gen_));
}

double Random::Number() {
    // 53 random bits give every double in [0, 1) on an even grid; 1.0 is never returned.
    return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::Gaussian() {
    // A fresh distribution carries no spare value over from before a setSeed.
    std::normal_distribution<double> d(0.0, 1.0);
    return d(gen_);
}

} // namespace plat
