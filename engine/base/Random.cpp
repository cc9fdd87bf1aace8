/*
 * Provides a seedable pseudo-random generator and the seeds for new ones. Seed expands one 64-bit
 * value into four state words, NextUInt advances them, and the other draws are built on NextUInt,
 * so equal seeds and equal calls repeat the same results. The mutex guards the seed source only,
 * not a generator's state.
 */
#include "engine/base/Random.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must lie between 1 and 31, as 0 would shift by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::mutex& SeedMutex() {
    static std::mutex m;
    return m;
}

std::function<std::uint64_t()>& SeedSource() {
    static std::function<std::uint64_t()> source;
    return source;
}

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // The all-zero state never leaves zero; splitmix64 practically never yields it, but be sure.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// One xoshiro128** step; the result is taken from the state before it is mixed.
std::uint32_t Random::NextUInt() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// Multiplies a draw by n and keeps the upper 32 bits, which scales it to 0..n-1. Draws whose lower
// half is under 2^32 mod n are repeated to keep the odds even; for n = 6 those are 0 to 3.
std::uint32_t Random::Below(std::uint64_t n) {
    if (n >= (1ull << 32)) return NextUInt();
    std::uint32_t range = static_cast<std::uint32_t>(n);
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * range;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < range) {
        std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) return min;
    // The full int range gives 2^32, which Below answers with a plain draw.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

// 24 bits fit a float exactly, and dividing by the largest such value makes both 0 and 1 possible.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float Random::Range(float min, float max) {
    float t = Value();
    // Returns max itself, since the sum below could round to a neighbouring value.
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

Random& Random::Shared() {
    // Seeded once, at first use; a seed source set later does not affect it.
    static Random shared(FreshSeed());
    return shared;
}

std::uint64_t Random::FreshSeed() {
    {
        std::lock_guard lock(SeedMutex());
        // The source runs under the lock, so it must not call FreshSeed or SetFreshSeedSource.
        if (SeedSource()) return SeedSource()();
    }
    // Clock ticks plus a counter, so two generators made in the same tick still differ.
    static std::atomic<std::uint64_t> counter{0};
    auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ticks ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
}

void Random::SetFreshSeedSource(std::function<std::uint64_t()> source) {
    std::lock_guard lock(SeedMutex());
    SeedSource() = std::move(source);
}

Random Random::Fresh() { return Random(FreshSeed()); }

}  // namespace engine
