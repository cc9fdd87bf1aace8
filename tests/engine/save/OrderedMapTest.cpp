/*
 * Checks OrderedMap as a map that iterates in insertion order yet still finds entries by key.
 * KeysOf turns a map into its key sequence, so an order check is one vector comparison. The tests
 * start with a single map and end with copies and moves, where list and index must still agree.
 */
#include "engine/save/OrderedMap.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

template <class M>
std::vector<typename M::key_type> KeysOf(const M& m) {
    std::vector<typename M::key_type> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderThroughAssignEraseAndReinsert) {
    OrderedMap<int, std::string> m;
    m[30] = "a";
    m[5] = "b";
    m[17] = "c";
    m[5] = "b2";  // re-assigning keeps its place
    EXPECT_EQ(KeysOf(m), (std::vector<int>{30, 5, 17}));
    EXPECT_EQ(m.at(5), "b2");

    EXPECT_EQ(m.erase(30), 1u);
    EXPECT_EQ(m.erase(30), 0u);
    m.insert_or_assign(30, "again");  // back at the end
    EXPECT_EQ(KeysOf(m), (std::vector<int>{5, 17, 30}));
    // emplace inserts nothing for a present key and reports false, so 17 keeps "c", unlike the
    // assignments above.
    EXPECT_FALSE(m.emplace(17, "ignored").second);
    EXPECT_EQ(m.at(17), "c");

    EXPECT_TRUE(m.contains(17));
    EXPECT_FALSE(m.contains(99));
    EXPECT_EQ(m.find(99), m.end());
    EXPECT_EQ(m.find(17)->second, "c");
    EXPECT_EQ(m.size(), 3u);
    EXPECT_THROW(m.at(99), std::out_of_range);
}

TEST(OrderedMap, EqualityIsOrderSensitive) {
    OrderedMap<std::string, int> a{{"x", 1}, {"y", 2}};
    OrderedMap<std::string, int> b{{"y", 2}, {"x", 1}};
    OrderedMap<std::string, int> c{{"x", 1}, {"y", 2}};
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == c);
    c["y"] = 3;
    EXPECT_FALSE(a == c);
}

TEST(OrderedMap, CopiesAreIndependentAndIndexed) {
    OrderedMap<int, int> a{{1, 10}, {2, 20}};
    OrderedMap<int, int> b = a;
    a[1] = 11;
    a.erase(2);
    EXPECT_EQ(b.at(1), 10);
    EXPECT_EQ(b.at(2), 20);
    b.erase(1);  // the copy's own index must point into its own list
    EXPECT_EQ(KeysOf(b), (std::vector<int>{2}));

    OrderedMap<int, int> moved = std::move(b);
    EXPECT_EQ(moved.at(2), 20);
    moved[3] = 30;
    EXPECT_EQ(KeysOf(moved), (std::vector<int>{2, 3}));

    a = moved;
    EXPECT_TRUE(a == moved);
    // The assignment replaced a's only key, 1, with 2 and 3; erasing 2 through an iterator must
    // leave just 3.
    a.erase(a.find(2));
    EXPECT_EQ(KeysOf(a), (std::vector<int>{3}));
}

}  // namespace
}  // namespace engine
