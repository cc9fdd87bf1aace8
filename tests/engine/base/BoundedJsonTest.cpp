/*
 * Checks that JSON text is accepted up to a nesting bound and refused past it, whichever entry
 * point reads it. Two helpers build text of an exact depth, and a table runs each text through
 * Accept, Parse and ParseOrThrow, with both plain and ordered JSON values. A second test looks at
 * the refusal messages and at a caller's own bound.
 */
#include "engine/base/BoundedJson.h"

#include <gtest/gtest.h>

using engine::BoundedJson;

namespace {

// A depth of 3 gives "[[[]]]".
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

// {"a":{"a":...{"a":1}...}} with `depth` objects.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

TEST(BoundedJsonTest, NestingIsCountedWhileReadingAndRefusedPastTheBound) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const int bound = BoundedJson::kMaxDepth;
    // Depth is the longest chain of open brackets, not their total. One object around bound arrays
    // makes bound + 1 and fails, while two siblings of bound - 1 inside one array each reach just
    // the bound. In the escaped-quote case the string is still open, so its four brackets are
    // text.
    const std::vector<Case> cases = {
        {"arrays at the bound", Nested(bound), true},
        {"arrays one past", Nested(bound + 1), false},
        {"objects at the bound", NestedObjects(bound), true},
        {"objects one past", NestedObjects(bound + 1), false},
        {"a hundred thousand deep", Nested(100000), false},
        {"unclosed and deep", std::string(200000, '['), false},
        {"mixed, one past", "{\"x\":" + Nested(bound) + "}", false},
        {"siblings do not add up", "[" + Nested(bound - 1) + "," + Nested(bound - 1) + "]", true},
        {"brackets inside a text", "[\"" + std::string(1000, '[') + "\"]", true},
        {"escaped quote then brackets", "[\"\\\"[[[[\"]", true},
        {"a plain value", "42", true},
        {"not JSON", "{\"a\":", false},
        {"trailing text", "{} x", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoundedJson::Accept(c.text), c.accepted) << c.what;
        // Parse reports a refusal through a discarded value, where ParseOrThrow throws.
        const auto plain = BoundedJson::Parse<nlohmann::json>(c.text);
        const auto ordered = BoundedJson::Parse<nlohmann::ordered_json>(c.text);
        EXPECT_EQ(!plain.is_discarded(), c.accepted) << c.what;
        EXPECT_EQ(!ordered.is_discarded(), c.accepted) << c.what;
        if (c.accepted) {
            // Guards against the depth check changing what is read.
            EXPECT_EQ(plain, nlohmann::json::parse(c.text)) << c.what;
            EXPECT_NO_THROW(BoundedJson::ParseOrThrow(c.text)) << c.what;
        } else {
            EXPECT_THROW(BoundedJson::ParseOrThrow<nlohmann::ordered_json>(c.text), std::invalid_argument) << c.what;
        }
    }
}

TEST(BoundedJsonTest, RefusalsSayWhyAndTheBoundCanBeNarrowed) {
    try {
        BoundedJson::ParseOrThrow(Nested(1000));
        FAIL() << "a deep text was parsed";
    } catch (const std::invalid_argument& e) {
        // Spells the default bound out, so changing kMaxDepth means changing this text too.
        EXPECT_NE(std::string(e.what()).find("deeper than 64"), std::string::npos) << e.what();
    }
    try {
        BoundedJson::ParseOrThrow("[1,");
        FAIL() << "a broken text was parsed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "not JSON text");
    }
    // The second argument replaces the default bound. The number inside adds no level: "[[1]]" is
    // two deep.
    EXPECT_TRUE(BoundedJson::Accept("[[1]]", 2));
    EXPECT_FALSE(BoundedJson::Accept("[[[1]]]", 2));
}

}  // namespace
