/*
 * Turns JSON text into a BuildingModel and an accepted model into a prefab. Load reads a
 * size-capped file and hands its text to Parse, which checks the parts in order and stops at the
 * first bad one, so a caller gets a whole model or a reason, not a partial one. ToPrefab wraps a
 * shared copy of the model in a function that builds the root, its collider and one child per part
 * when it is run. The collider comes from BoundsMin and BoundsMax, which both rely on HalfXZ for a
 * part's footprint.
 */
#include "buildings/BuildingModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/TextFile.h"
#include "engine/core/BoxCollider.h"
#include "engine/fx/Renderer.h"

namespace {

using nlohmann::json;

// Read in both directions, by ShapeName and ShapeOf, so a file's shape and a renderer's material
// use the same word. A shape added to the enum needs a row here and a larger array size; without
// its row it would be refused in files and drawn as "box".
constexpr std::array<std::pair<BuildingModel::Shape, const char*>, 6> kShapes{{
    {BuildingModel::Shape::Box, "box"},
    {BuildingModel::Shape::Prism, "prism"},
    {BuildingModel::Shape::Pyramid, "pyramid"},
    {BuildingModel::Shape::Cylinder, "cylinder"},
    {BuildingModel::Shape::Cone, "cone"},
    {BuildingModel::Shape::Dome, "dome"},
}};

std::optional<engine::Vec3> Vec3Of(const json& j) {
    if (!j.is_array() || j.size() != 3) return std::nullopt;
    float v[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return std::nullopt;
        v[i] = j[i].get<float>();
        // Tested after the narrowing to float, because a JSON number such as 1e39 is finite as a
        // double but beyond float's range.
        if (!std::isfinite(v[i])) return std::nullopt;
    }
    return engine::Vec3{v[0], v[1], v[2]};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color> ColorOf(const json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string text = j.get<std::string>();
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    float channel[3];
    for (size_t i = 0; i < 3; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "#ff8000" the pairs are ff, 80 and 00, giving 255/255 = 1, 128/255 = about 0.502 and
        // 0.
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(channel[0], channel[1], channel[2]);
}

// A missing key and a value of the wrong kind (2.0 or "2") both give the fallback, so these fields
// can't cause a refusal.
int IntOr(const json& doc, const char* key, int fallback) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Half extents of a part along x and z: a quarter turn about y swaps them.
std::pair<float, float> HalfXZ(const BuildingModel::Part& p) {
    // True for 90, 270 and their negatives: 270 mod 180 is 90. The exact comparison works because
    // these angles have exact float values; at another angle the extents stay unswapped.
    const bool turned = std::fmod(std::fabs(p.rot.y), 180.0f) == 90.0f;
    return turned ? std::pair{p.size.z / 2, p.size.x / 2} : std::pair{p.size.x / 2, p.size.z / 2};
}

// Returning nullopt_t lets one helper end functions with different optional results. A null `why`
// just drops the reason.
std::nullopt_t Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

const char* BuildingModel::ShapeName(Shape shape) {
    for (const auto& [s, name] : kShapes)
        if (s == shape) return name;
    return "box";
}

std::optional<BuildingModel::Shape> BuildingModel::ShapeOf(std::string_view name) {
    for (const auto& [s, text] : kShapes)
        if (name == text) return s;
    return std::nullopt;
}

std::optional<BuildingModel> BuildingModel::Parse(std::string_view text, std::string* why) {
    // With exceptions off, a syntax error comes back as a discarded value, so it is refused below
    // like any other bad text.
    const json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return Refuse(why, "not a JSON object");
    BuildingModel model;
    if (auto it = doc.find("model"); it != doc.end() && it->is_string()) model.name = it->get<std::string>();
    else return Refuse(why, "no \"model\" name");
    model.building = IntOr(doc, "building", 0);
    model.type = IntOr(doc, "type", 0);
    model.rank = IntOr(doc, "rank", 0);
    if (auto it = doc.find("height"); it != doc.end() && it->is_number()) model.height = it->get<float>();

    auto parts = doc.find("parts");
    if (parts == doc.end() || !parts->is_array() || parts->empty()) return Refuse(why, "no parts");
    // Checked before the loop, so an oversized list costs no part parsing.
    if (parts->size() > kMaxParts) return Refuse(why, "more than " + std::to_string(kMaxParts) + " parts");
    for (size_t i = 0; i < parts->size(); ++i) {
        const json& p = (*parts)[i];
        const std::string where = "part " + std::to_string(i + 1);
        if (!p.is_object()) return Refuse(why, where + " is not an object");
        Part part;
        if (auto it = p.find("name"); it != p.end() && it->is_string()) part.name = it->get<std::string>();
        // A missing, empty or slashed name is replaced, not refused: the third part becomes
        // "Part3". Duplicate names are kept as they are.
        if (part.name.empty() || part.name.find('/') != std::string::npos) part.name = "Part" + std::to_string(i + 1);
        // contains() has to come first here and below, because operator[] on a const json must not
        // be given a missing key.
        auto shape = p.contains("shape") && p["shape"].is_string() ? ShapeOf(p["shape"].get<std::string>())
                                                                   : std::nullopt;
        if (!shape) return Refuse(why, where + " has an unknown shape");
        part.shape = *shape;
        auto at = p.contains("at") ? Vec3Of(p["at"]) : std::nullopt;
        auto size = p.contains("size") ? Vec3Of(p["size"]) : std::nullopt;
        if (!at || !size) return Refuse(why, where + " needs \"at\" and \"size\" of three numbers");
        // Vec3Of has already ruled out NaN, which would slip through these comparisons.
        if (size->x <= 0 || size->y <= 0 || size->z <= 0) return Refuse(why, where + " has a size not above 0");
        part.at = *at;
        part.size = *size;
        // The rotation may be left out and stays at zero, but one that is present and malformed
        // refuses the model.
        if (p.contains("rot")) {
            auto rot = Vec3Of(p["rot"]);
            if (!rot) return Refuse(why, where + " has a bad \"rot\"");
            part.rot = *rot;
        }
        auto color = p.contains("color") ? ColorOf(p["color"]) : std::nullopt;
        if (!color) return Refuse(why, where + " needs a \"#rrggbb\" colour");
        part.color = *color;
        model.parts.push_back(std::move(part));
    }
    return model;
}

std::optional<BuildingModel> BuildingModel::Load(const std::string& path, std::string* why) {
    // Kept locally so the read's reason goes through Refuse, which copes with a null `why`.
    std::string reason;
    auto text = engine::TextFile::Read(path, kMaxFileBytes, &reason);
    if (!text) return Refuse(why, reason);
    return Parse(*text, why);
}

engine::Vec3 BuildingModel::BoundsMin() const {
    // Without this an empty model would return the inverted start values, and ToPrefab would size
    // a collider from them.
    if (parts.empty()) return {};
    engine::Vec3 lo{1e30f, 1e30f, 1e30f};
    for (const auto& p : parts) {
        // A part at (0, 1, 0) sized (1, 2, 0.5) and turned 90 about y has hx 0.25 and hz 0.5, so
        // it spans -0.25..0.25 in x, 0..2 in y and -0.5..0.5 in z.
        auto [hx, hz] = HalfXZ(p);
        lo = {std::min(lo.x, p.at.x - hx), std::min(lo.y, p.at.y - p.size.y / 2), std::min(lo.z, p.at.z - hz)};
    }
    return lo;
}

engine::Vec3 BuildingModel::BoundsMax() const {
    if (parts.empty()) return {};
    engine::Vec3 hi{-1e30f, -1e30f, -1e30f};
    for (const auto& p : parts) {
        auto [hx, hz] = HalfXZ(p);
        hi = {std::max(hi.x, p.at.x + hx), std::max(hi.y, p.at.y + p.size.y / 2), std::max(hi.z, p.at.z + hz)};
    }
    return hi;
}

engine::Prefab BuildingModel::ToPrefab() const {
    // The template keeps its own copy, so a model can go once its prefab is made.
    auto shared = std::make_shared<const BuildingModel>(*this);
    // The captured pointer keeps the model alive as long as some copy of the function exists, and
    // each run reads the same const model.
    return [shared](engine::GameObject& root) {
        root.SetName("Bld_" + shared->name);
        const engine::Vec3 lo = shared->BoundsMin();
        const engine::Vec3 hi = shared->BoundsMax();
        auto* collider = root.AddComponent<engine::BoxCollider>();
        collider->size = hi - lo;
        collider->center = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
        for (const auto& part : shared->parts) {
            auto* child = engine::GameObject::Create(part.name, &root);
            child->transform.localPosition = part.at;
            child->transform.localEulerAngles = part.rot;
            child->transform.localScale = part.size;
            child->AddComponent<engine::Renderer>(ShapeName(part.shape))->color = part.color;
        }
    };
}
