#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Our own pseudo-random source (xoshiro128**, seeded through splitmix64), so the same seed gives
// the same rolls on every platform and standard library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    // The one generator the game's rolls share (main thread only). Seeded from the fresh-seed
    // source on first use; tests and the headless runner call Seed for repeatable runs.
    static Random& Shared();
    // A new generator seeded from the fresh-seed source (the clock by default): the game makes one
    // per shuffle. SetFreshSeedSource(nullptr) restores the clock.
    static Random Fresh();
    static void SetFreshSeedSource(std::function<std::uint64_t()> source);
    static std::uint64_t FreshSeed();

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // [min, max] both included; min when max < min.
    int RangeInclusive(int min, int max);
    // [min, max] both ends reachable.
    float Range(float min, float max);
    // [0, 1] both ends reachable.
    float Value();

    // Forward Fisher-Yates: for p = 0..n-2 swap p with a uniform q in p..n-1.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        if (items.size() < 2) return;
        int n = static_cast<int>(items.size());
        for (int p = 0; p < n - 1; ++p) {
            int q = RangeInclusive(p, n - 1);
            std::swap(items[static_cast<size_t>(p)], items[static_cast<size_t>(q)]);
        }
    }

private:
    // Uniform in [0, n) for 1 <= n <= 2^32, without modulo bias.
    std::uint32_t Below(std::uint64_t n);
    std::uint32_t s_[4];
};

}  // namespace engine
