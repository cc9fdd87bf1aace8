/*
 * Checks that the random generator is repeatable from its seed and that its ranges keep to their
 * ends. Integer and float ranges differ: Range excludes the upper end for ints but may return it
 * for floats. The last test replaces the process-wide seed source behind Fresh and then puts it
 * back.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>

using engine::Random;

namespace {

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<std::uint32_t> va, vb, vc;
    for (int i = 0; i < 16; ++i) {
        va.push_back(a.NextUInt());
        vb.push_back(b.NextUInt());
        vc.push_back(c.NextUInt());
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    // Seeding again rewinds to the first value.
    a.Seed(42);
    EXPECT_EQ(a.NextUInt(), va[0]);
}

TEST(RandomTest, PinnedValuesForSeedOne) {
    // The generator is ours, so these hold on every platform; a change here changes every replay.
    Random r(1);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(r.Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{39, 33, 14, 24, 16, 97, 87, 63}));
}

TEST(RandomTest, IntegerRangesStayInBoundsAndCoverThem) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // -3 to 3 is seven values, as 4 is excluded. With 2000 draws, missing one by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 7u);
    seen.clear();
    for (int i = 0; i < 2000; ++i) seen.insert(r.RangeInclusive(1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.RangeInclusive(9, 9), 9);
    for (int i = 0; i < 100; ++i) {
        // The width here is 2^32 - 1, too large for an int; the inclusive call needs 2^32 values,
        // one more than 32 bits can count.
        int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        (void)r.RangeInclusive(INT_MIN, INT_MAX);
    }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random r(3);
    for (int i = 0; i < 10000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float g = r.Range(300.0f, 720.0f);
        ASSERT_GE(g, 300.0f);
        ASSERT_LE(g, 720.0f);
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ShuffleIsAPermutationAndRepeatable) {
    std::vector<int> base(21);
    std::iota(base.begin(), base.end(), 1);
    auto a = base, b = base;
    Random(99).Shuffle(a);
    Random(99).Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    std::sort(a.begin(), a.end());
    // Equal after sorting means that no element was lost or doubled.
    EXPECT_EQ(a, base);
    std::vector<int> one{5};
    Random(1).Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(RandomTest, FreshGeneratorsUseTheInjectedSeed) {
    Random::SetFreshSeedSource([] { return std::uint64_t{1234}; });
    Random fresh = Random::Fresh();
    Random expected(1234);
    EXPECT_EQ(fresh.NextUInt(), expected.NextUInt());
    // Without this reset, later users of Fresh would all get seed 1234.
    Random::SetFreshSeedSource(nullptr);
    // Back on the clock: two generators made back to back still differ.
    EXPECT_NE(Random::Fresh().NextUInt(), Random::Fresh().NextUInt());
}

}  // namespace
