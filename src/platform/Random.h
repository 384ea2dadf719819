#pragma once
// Seedable random numbers. InRange is inclusive at both ends; Number is uniform in [0, 1).
#include <cstdint>
#include <random>

namespace plat {

class Random {
public:
    explicit Random(uint64_t seed = 0); // seed 0: from the clock
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    int InRange(int lo, int hi); // lo..hi inclusive; lo when hi < lo
    double Number();             // [0, 1)
    double Gaussian();           // mean 0, deviation 1
private:
    uint64_t seed_;
    std::mt19937_64 gen_;
};

} // namespace plat
