#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

// A building's model as tools/make_buildings.py writes it (data/Models/Buildings/Typet/t_nnnn.json):
// a few coloured parts in the building's own space, y up from the ground, the front facing -z, a
// tile being 2 units wide. ToPrefab turns it into the template a tile instantiates.
class BuildingModel {
public:
    // Height units per metre of the catalogue's Bld_Height, and how far from the centre a part
    // may reach (inside one tile).
    static constexpr float kUnitsPerMetre = 0.15f;
    static constexpr float kHalfFootprint = 0.8f;
    // Files are a few hundred bytes; anything near this is not a model.
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    static constexpr size_t kMaxParts = 64;

    enum class Shape { Box, Prism, Pyramid, Cylinder, Cone, Dome };
    struct Part {
        std::string name;
        Shape shape = Shape::Box;
        engine::Vec3 at{};       // centre
        engine::Vec3 size{1, 1, 1};
        engine::Vec3 rot{};      // degrees
        engine::Color color = engine::Color::White();
    };

    std::string name;  // "t_nnnn"
    int building = 0;
    int type = 0;
    int rank = 0;
    float height = 0;  // metres, as in the catalogue
    std::vector<Part> parts;

    // Refuses (nullopt, the reason in `why`) a text that is not such a model: no parts, an unknown
    // shape, a position or size that is not three finite numbers, a size not above 0, a colour
    // other than "#rrggbb".
    static std::optional<BuildingModel> Parse(std::string_view json, std::string* why = nullptr);
    static std::optional<BuildingModel> Load(const std::string& path, std::string* why = nullptr);

    // The material name a renderer draws a shape with: "box", "prism", "pyramid", "cylinder",
    // "cone", "dome". ShapeOf reads one back (nullopt for any other name).
    static const char* ShapeName(Shape shape);
    static std::optional<Shape> ShapeOf(std::string_view name);

    // The box around every part (a quarter turn about y swaps a part's width and depth).
    engine::Vec3 BoundsMin() const;
    engine::Vec3 BoundsMax() const;

    // Root "Bld_t_nnnn" with a box collider around the parts (taps hit the building), and one
    // child per part named after it: its transform holds the part's centre, rotation and size
    // (as scale), an engine::Renderer its shape as material and its colour.
    engine::Prefab ToPrefab() const;
};
