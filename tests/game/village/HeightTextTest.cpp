// A building's height carries its language's unit, and a table without the unit's term (or with
// a broken one) still shows the number with "m".
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Localization.h"
#include "village/System_VilleU1.h"

namespace {

TEST(HeightText, TakesTheUnitOfTheLanguage) {
    const std::string header = "Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n";
    struct Case {
        const char* name;
        std::string row;
        int language;
        std::string expected;
    };
    const std::string unit = "UI/Height_Meters,{0}m,{0}m,{0} m,{0} m,{0} m,{0} м,{0}m,{0} m,{0}米,{0}公尺,{0} m\n";
    const Case cases[] = {
        {"english", unit, 1, "16m"},
        {"russian", unit, 6, "16 м"},
        {"chinese", unit, 9, "16米"},
        {"no term", "UI/Other,x,,,,,,,,,,\n", 6, "16m"},
        {"no placeholder", "UI/Height_Meters,m,,,,,,,,,,\n", 1, "16m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Localization loc;
        ASSERT_TRUE(loc.LoadText(header + c.row));
        ASSERT_TRUE(loc.SetLanguage(c.language));
        engine::Localization::SetCurrent(&loc);
        EXPECT_EQ(System_VilleU1::TextMeters(16), c.expected);
        engine::Localization::SetCurrent(nullptr);
    }
}

}  // namespace
