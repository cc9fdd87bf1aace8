// Each sprite every shipped atlas lists is a picture: its file is there and, drawn, it shows more
// than one colour (a flat square is what a missing picture would have been).
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/sdl/SdlOffscreen.h"
#include "tests/engine/sdl/SdlTestPixels.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Pixels;

constexpr int kSide = 128;

// The colours a drawn sprite covers the background with, each with how many pixels show it.
std::map<Uint32, int> Colours(const Pixels& p, SDL_Color background) {
    std::map<Uint32, int> seen;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const SDL_Color c = p.At(x, y);
            if (Pixels::Near(c, background, 0)) continue;
            ++seen[(Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b];
        }
    return seen;
}

TEST(AtlasSpritesTest, EverySpriteOfEveryAtlasIsAPictureOfMoreThanOneColour) {
    const fs::path data = VEL_DATA_DIR;
    SdlOffscreen offscreen(kSide, kSide);
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    int drawn = 0;
    for (const auto& entry : fs::directory_iterator(data / "Atlases")) {
        if (entry.path().extension() != ".json") continue;
        const std::string atlas = entry.path().stem().string();
        std::ifstream in(entry.path());
        const auto index = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(index.is_discarded()) << atlas;
        for (const auto& name : index.value("sprites", nlohmann::json::array())) {
            const std::string sprite = name.get<std::string>();
            SCOPED_TRACE(atlas + "/" + sprite);
            EXPECT_TRUE(fs::exists(data / "Sprites" / atlas / (sprite + ".png")));
            DrawCommand d;
            d.kind = DrawCommand::Kind::Image;
            d.rect = {0, 0, kSide, kSide};
            d.color = Color::White();
            d.sprite = atlas + "/" + sprite;
            DrawList list = testing::List(kSide, kSide, {d});
            offscreen.Draw(list);
            const auto colours = Colours(Pixels{offscreen.surface()}, testing::Rgb(testing::kClear));
            // A few stray pixels of a second colour don't make a picture: each of two colours
            // must cover a fair part of it.
            int strong = 0;
            for (const auto& [colour, count] : colours) strong += count >= 40 ? 1 : 0;
            EXPECT_GE(strong, 2) << "drawn in " << colours.size() << " colours";
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace engine
