/*
 * Checks the ordered key and value map: typed reads, JSON in both directions, and changes in
 * place. Numbers are read by way of the value's text, so a number and its spelling give the same
 * answer. Key order is part of the contract and is compared explicitly.
 */
#include <gtest/gtest.h>

#include "platform/Dict.h"

using platform::Dict;
using platform::Value;

TEST(Dict, ReadsGoThroughText) {
    Dict d{{"int", 12},
           {"text", "12"},
           {"padded", " +0012 "},
           {"wholeDouble", 3.0},
           {"fraction", 3.5},
           {"fractionText", "12.0"},
           {"flag", true},
           {"null", nullptr},
           {"word", "abc"},
           {"huge", "99999999999999999999"}};
    struct Case {
        const char* key;
        std::string text;
        // Empty stands for a value that cannot be read as a whole number, or for a missing key.
        std::optional<int64_t> asInt;
    };
    const Case cases[] = {
        {"int", "12", 12},         {"text", "12", 12},
        {"padded", " +0012 ", 12}, {"wholeDouble", "3", 3},
        {"fraction", "3.5", {}},   {"fractionText", "12.0", {}},
        {"flag", "true", {}},      {"null", "", {}},
        {"word", "abc", {}},       {"huge", "99999999999999999999", {}},
        {"missing", "", {}},
    };
    // GetInt accepts blanks, a plus sign and leading zeros, so " +0012 " gives 12 while GetString
    // returns it untouched. The double 3.0 has the text "3" and reads as 3, but the text "12.0"
    // does not. The "huge" value exceeds the int64_t range and gives nothing instead of a wrapped
    // number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(d.GetString(c.key), c.text);
        EXPECT_EQ(d.GetInt(c.key), c.asInt);
    }
    EXPECT_EQ(d.GetInt("missing", -1), -1);
    EXPECT_EQ(d.GetDouble("fractionText"), 12.0);
    EXPECT_EQ(d.GetString("missing", "none"), "none");
}

TEST(Dict, JsonRoundTripKeepsOrderAndLists) {
    const char* json = R"({"z":1,"a":"two","m":2.5,"ok":false,"n":null,
        "item":[{"uid":"7","item_count":3},{"uid":"8","item_count":"4"}],
        "nested":{"k":1},"numbers":[1,2],"empty":[]})";
    Dict d = Dict::FromJson(nlohmann::ordered_json::parse(json));
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "ok", "n", "item", "nested",
                                              "numbers", "empty"}));
    const auto& items = d.GetList("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].GetString("uid"), "8");
    // The count is the text "4" here and a plain number in the first item; both read the same way.
    EXPECT_EQ(items[1].GetInt("item_count"), 4);
    // What is not a list of maps stays readable as its JSON text.
    EXPECT_EQ(d.GetString("nested"), R"({"k":1})");
    EXPECT_EQ(d.GetString("numbers"), "[1,2]");
    EXPECT_TRUE(d.GetList("numbers").empty());
    // An empty array still counts as a list, unlike [1,2], whose elements are not maps.
    EXPECT_TRUE(d.Find("empty")->IsList());

    EXPECT_EQ(Dict::FromJson(d.ToJson()), d);
    EXPECT_THROW(Dict::FromJson(nlohmann::ordered_json::array()), std::invalid_argument);
}

TEST(Dict, SetReplacesInPlace) {
    Dict d{{"a", 1}, {"b", 2}};
    d.Set("a", "x");
    d.Set("c", 3);
    // "a" keeps its first place although its value changed from a number to text; the new key "c"
    // goes to the end.
    EXPECT_EQ(d.ToJson().dump(), R"({"a":"x","b":2,"c":3})");
    EXPECT_TRUE(d.Remove("b"));
    EXPECT_FALSE(d.Has("b"));
}
