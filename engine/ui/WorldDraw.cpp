/*
 * Turns the loaded scenes into flat-shaded 2D polygons appended to a DrawList. WorldDraw::Collect
 * places unit shapes with world matrices and hands them to a Projector, which culls, shades and
 * projects their faces; the surviving faces are then sorted and become draw commands. Renderers
 * are walked before the ground step, because that walk finds out whether a scene brings its own
 * ground. WorldDraw::Frame lays the result under the interface's commands. Overlap is settled by
 * paint order alone, so each shape has to be convex and hold its origin inside.
 */
#include "engine/ui/WorldDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/MeshCombiner.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

using Face = WorldDraw::Face;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kRoundSegments = 16;

// Corners must run around the outline, and the first three must not lie on one line, because they
// give the face its normal. Winding direction does not matter: Projector::Add turns each normal
// outward itself.
std::vector<Face> Box() {
    const float h = 0.5f;
    return {
        {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}},  // front (-z)
        {{h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}},      // back
        {{-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}},  // left
        {{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}},      // right
        {{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}},      // top
        {{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}},  // bottom
    };
}

std::vector<Face> Prism() {
    const float h = 0.5f;
    return {
        {{-h, -h, -h}, {h, -h, -h}, {h, h, 0}, {-h, h, 0}},  // front slope
        {{h, -h, h}, {-h, -h, h}, {-h, h, 0}, {h, h, 0}},    // back slope
        {{-h, -h, h}, {-h, -h, -h}, {-h, h, 0}},             // gable ends
        {{h, -h, -h}, {h, -h, h}, {h, h, 0}},
        {{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}},
    };
}

// The origin is halfway up and still inside the solid, where the cross-section is 0.5 wide, so the
// outward test in Projector::Add holds for the sloping faces too.
std::vector<Face> Pyramid() {
    const float h = 0.5f;
    const Vec3 apex{0, h, 0};
    return {
        {{-h, -h, -h}, {h, -h, -h}, apex},
        {{h, -h, -h}, {h, -h, h}, apex},
        {{h, -h, h}, {-h, -h, h}, apex},
        {{-h, -h, h}, {-h, -h, -h}, apex},
        {{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}},
    };
}

// Step 0 points to -z and step 4 to +x: with radius 0.5 they give (0, y, -0.5) and (0.5, y, 0).
// Passing k equal to kRoundSegments is fine, as a full turn lands on the first point again within
// float rounding, so side loops can use k + 1 without wrapping.
Vec3 OnCircle(int k, float radius, float y) {
    const float a = kTau * static_cast<float>(k) / kRoundSegments;
    return {std::sin(a) * radius, y, -std::cos(a) * radius};
}

// One outline of 16 corners instead of a fan of triangles, so a cap is culled, shaded and sorted
// as a single face.
Face Disc(float radius, float y) {
    Face f;
    for (int k = 0; k < kRoundSegments; ++k) f.push_back(OnCircle(k, radius, y));
    return f;
}

std::vector<Face> Cylinder() {
    std::vector<Face> faces;
    for (int k = 0; k < kRoundSegments; ++k)
        faces.push_back({OnCircle(k, 0.5f, -0.5f), OnCircle(k + 1, 0.5f, -0.5f), OnCircle(k + 1, 0.5f, 0.5f),
                         OnCircle(k, 0.5f, 0.5f)});
    faces.push_back(Disc(0.5f, 0.5f));
    faces.push_back(Disc(0.5f, -0.5f));
    return faces;
}

std::vector<Face> Cone() {
    std::vector<Face> faces;
    for (int k = 0; k < kRoundSegments; ++k)
        faces.push_back({OnCircle(k, 0.5f, -0.5f), OnCircle(k + 1, 0.5f, -0.5f), Vec3{0, 0.5f, 0}});
    faces.push_back(Disc(0.5f, -0.5f));
    return faces;
}

std::vector<Face> Dome() {
    // Bands of latitude from the base ring (y -0.5) up to the top (y 0.5).
    constexpr int kBands = 4;
    // Radius shrinks with the cosine while height grows with the sine over the full unit height.
    // Band 2 of 4 is 45 degrees: radius about 0.354 at y about 0.207.
    auto ring = [](int band, int k) {
        const float lat = (std::numbers::pi_v<float> / 2) * static_cast<float>(band) / kBands;
        return OnCircle(k, 0.5f * std::cos(lat), -0.5f + std::sin(lat));
    };
    std::vector<Face> faces;
    for (int b = 0; b < kBands; ++b)
        for (int k = 0; k < kRoundSegments; ++k) {
            // The last ring has shrunk to a point, so the top band uses triangles to the apex;
            // quads there would have two coinciding corners.
            if (b + 1 == kBands) faces.push_back({ring(b, k), ring(b, k + 1), Vec3{0, 0.5f, 0}});
            else faces.push_back({ring(b, k), ring(b, k + 1), ring(b + 1, k + 1), ring(b + 1, k)});
        }
    faces.push_back(Disc(0.5f, -0.5f));
    return faces;
}

// One face ready to sort: projected outline, depth of its centre and colour.
struct Projected {
    std::vector<Vec2> points;
    float depth = 0;      // of its shape's centre: convex shapes sort whole
    float faceDepth = 0;  // of the face itself, between shapes at the same depth
    Color color;
    int layer = 0;  // 0 ground, 1 everything standing on it
};

// Gathers the visible faces of all shapes added for one camera and one list size. Matrix, eye and
// forward are read once at construction, so the camera must stay put, and alive, while this is in
// use.
class Projector {
public:
    Projector(const Camera& camera, const DrawList& list)
        : camera_(camera),
          toCamera_(camera.worldToCameraMatrix()),
          eye_(camera.gameObject().WorldPosition()),
          forward_(camera.gameObject().Forward()),
          width_(static_cast<float>(list.width)),
          height_(static_cast<float>(list.height)) {}

    // The faces of a unit shape placed by `model`, centred at model * 0.
    void Add(const std::vector<Face>& faces, const Matrix4x4& model, Color color, int layer) {
        if (color.a <= 0) return;
        const Vec3 centre = model.MultiplyPoint({});
        // Kept in a member for AddFace: all faces of this shape share the centre's depth, which
        // keeps the shape together when sorting.
        centreDepth_ = toCamera_.MultiplyPoint(centre).z;
        for (const Face& face : faces) {
            world_.clear();
            Vec3 mid{};
            for (const Vec3& p : face) {
                world_.push_back(model.MultiplyPoint(p));
                mid = mid + world_.back();
            }
            mid = mid * (1.0f / static_cast<float>(world_.size()));
            // Taken from the transformed corners, so uneven scaling needs no separate normal
            // matrix.
            Vec3 normal = Vec3::Cross(world_[1] - world_[0], world_[2] - world_[0]).Normalized();
            if (normal == Vec3{}) continue;  // a face squashed flat by a zero scale
            // In a convex shape a face's middle lies outward from the centre, so a normal pointing
            // the other way is flipped. A mirroring transform is covered by the same test.
            if (Vec3::Dot(normal, mid - centre) < 0) normal = -normal;
            // Orthographic view rays are parallel, so one direction serves all faces; in
            // perspective the direction depends on where the face is. Faces seen exactly edge-on
            // give 0 and are dropped with those turned away.
            const Vec3 toEye = camera_.orthographic ? -forward_ : eye_ - mid;
            if (Vec3::Dot(normal, toEye) <= 0) continue;
            AddFace(normal, mid, color, layer);
        }
    }

    std::vector<Projected>& faces() { return out_; }

private:
    // Works on the corners Add has just left in world_, in the same order, and on centreDepth_.
    void AddFace(Vec3 normal, Vec3 mid, Color color, int layer) {
        Projected p;
        p.points.reserve(world_.size());
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (const Vec3& w : world_) {
            const Vec3 s = camera_.WorldToScreenPoint(w, toCamera_);
            // One corner outside the near or far plane drops the whole face; nothing is clipped to
            // the plane.
            if (s.z < camera_.nearClipPlane || s.z > camera_.farClipPlane) return;
            // Flips y, since the list counts down from the top: with height 720, a screen y of 700
            // becomes 20.
            const Vec2 px{s.x, height_ - s.y};
            minX = std::min(minX, px.x), maxX = std::max(maxX, px.x);
            minY = std::min(minY, px.y), maxY = std::max(maxY, px.y);
            p.points.push_back(px);
        }
        // Tests the outline's bounding box only, so a face partly on screen is kept with its full
        // outline.
        if (maxX < 0 || maxY < 0 || minX > width_ || minY > height_) return;
        p.depth = centreDepth_;
        p.faceDepth = toCamera_.MultiplyPoint(mid).z;
        p.color = WorldDraw::Shade(color, normal);
        p.layer = layer;
        out_.push_back(std::move(p));
    }

    const Camera& camera_;
    Matrix4x4 toCamera_;
    Vec3 eye_, forward_;
    float width_, height_;
    float centreDepth_ = 0;
    std::vector<Vec3> world_;
    std::vector<Projected> out_;
};

// Whether anything under the object (itself included) is drawn as a renderer.
bool HasRenderer(const GameObject& obj) {
    for (Renderer* r : obj.GetComponentsInChildren<Renderer>())
        if (r->isVisible()) return true;
    return false;
}

// Moves each channel the fraction t of the way to 1 and leaves alpha alone. At t 0.3 a channel of
// 0.52 becomes 0.664.
Color Lighter(Color c, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace

// The table is built on the first call and never changed afterwards, so the returned reference
// stays valid for the rest of the run.
const std::vector<Face>& WorldDraw::ShapeFaces(std::string_view material) {
    static const std::unordered_map<std::string, std::vector<Face>> shapes{
        {"box", Box()},           {"prism", Prism()}, {"pyramid", Pyramid()},
        {"cylinder", Cylinder()}, {"cone", Cone()},   {"dome", Dome()},
    };
    auto it = shapes.find(std::string(material));
    return it != shapes.end() ? it->second : shapes.at("box");
}

Vec3 WorldDraw::SunDirection() { return Vec3{-0.45f, 0.8f, -0.4f}.Normalized(); }

Color WorldDraw::Shade(Color base, Vec3 normal) {
    const float sun = std::max(0.0f, Vec3::Dot(normal.Normalized(), SunDirection()));
    float light = 0.55f + 0.45f * sun;
    // Light runs from 0.55 to 1 before rounding to eighths. A face pointing straight up gets about
    // 0.91, which is 7.28 eighths and rounds to 0.875; a face away from the sun goes from 0.55 to
    // 0.5.
    light = std::round(light * kShadeSteps) / kShadeSteps;
    return Color{base.r * light, base.g * light, base.b * light, base.a}.Clamped();
}

void WorldDraw::Collect(DrawList& list, const Camera* camera) {
    if (!camera) camera = Camera::main();
    Engine* engine = Engine::Current();
    if (!camera || !camera->isActiveAndEnabled() || !engine) return;
    if (list.width <= 0 || list.height <= 0) return;
    Projector projector(*camera, list);

    // Renderers of every loaded scene.
    bool ownGround = false;
    for (Scene* scene : UiTree::Scenes())
        for (GameObject* root : scene->RootObjects()) {
            if (!root->activeInHierarchy()) continue;
            for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
                if (!r->isVisible()) continue;
                // Noted even if none of that renderer's faces reach the screen, so the ground
                // block does not come and go as the camera moves.
                ownGround = ownGround || r->sortingOrder < 0;
                // A renderer sorted below 0 lies flat under everything else, with the ground.
                projector.Add(ShapeFaces(r->material), r->gameObject().LocalToWorldMatrix(), r->color,
                              r->sortingOrder < 0 ? 0 : 1);
            }
            // A combined mesh: the objects it took in, drawn in one pass with it.
            for (MeshCombiner* combiner : root->GetComponentsInChildren<MeshCombiner>()) {
                if (!combiner->isActiveAndEnabled()) continue;
                for (Renderer* r : combiner->DrawnRenderers())
                    projector.Add(ShapeFaces(r->material), r->gameObject().LocalToWorldMatrix(), r->color, 1);
            }
        }

    // Tiles: colliders with nothing drawn on them, and the ground they stand on.
    bool any = false;
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f, floor = 1e30f;
    for (BoxCollider* c : BoxCollider::All()) {
        if (!c->isActiveAndEnabled() || HasRenderer(c->gameObject())) continue;
        // Read right to left: the unit box takes the collider's size, moves to its local centre,
        // then follows the object's world transform.
        const Matrix4x4 model = c->gameObject().LocalToWorldMatrix() * Matrix4x4::Translate(c->center) *
                                Matrix4x4::Scale(c->size);
        const Vec3 at = model.MultiplyPoint({});
        // Each unit of height adds 0.12 of lightening: 2.5 up gives 0.3. Heights below 0 keep the
        // plain tile colour.
        projector.Add(ShapeFaces("box"), model, Lighter(kTileColor, at.y * 0.12f), 1);
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                // Only bottom corners count, giving the footprint and the lowest point of all
                // tiles, whether or not the camera sees them.
                const Vec3 corner = model.MultiplyPoint({dx, -0.5f, dz});
                minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
                minZ = std::min(minZ, corner.z), maxZ = std::max(maxZ, corner.z);
                floor = std::min(floor, corner.y);
            }
        any = true;
    }
    // Without a tile the bounds still hold their 1e30 start values, so no block may be built from
    // them.
    if (any && !ownGround) {
        constexpr float kThickness = 0.3f;
        const Vec3 size{maxX - minX + 2 * kGroundMargin, kThickness, maxZ - minZ + 2 * kGroundMargin};
        // The block's top face sits exactly at the lowest tile bottom. Tiles from x -2 to 3 give a
        // block 8 wide centred on 0.5, and a floor of 0 puts it between y -0.3 and 0.
        const Vec3 at{(minX + maxX) / 2, floor - kThickness / 2, (minZ + maxZ) / 2};
        projector.Add(ShapeFaces("box"), Matrix4x4::Translate(at) * Matrix4x4::Scale(size), kGroundColor, 0);
    }

    auto& faces = projector.faces();
    // Ground first, then far shapes before near ones. Being stable, the sort keeps faces with
    // equal keys in the order they were added, so ties are not settled differently from frame to
    // frame.
    std::stable_sort(faces.begin(), faces.end(), [](const Projected& a, const Projected& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.faceDepth > b.faceDepth;
    });
    list.commands.reserve(list.commands.size() + faces.size());
    for (Projected& f : faces) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Polygon;
        cmd.color = f.color;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vec2& p : f.points) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        cmd.rect = {x0, y0, x1 - x0, y1 - y0};
        // Moved out only after the bounds above have been read from it; the projector is not used
        // again.
        cmd.points = std::move(f.points);
        list.commands.push_back(std::move(cmd));
    }
}

DrawList WorldDraw::Frame(Engine& engine) {
    // Collected first because the world needs the interface list's size to project into. Its clear
    // colour stands when there is no active main camera.
    DrawList ui = UiDraw::Collect(engine);
    DrawList frame;
    frame.width = ui.width;
    frame.height = ui.height;
    frame.clear = ui.clear;
    if (const Camera* camera = Camera::main(); camera && camera->isActiveAndEnabled())
        frame.clear = camera->backgroundColor;
    Collect(frame);
    frame.commands.insert(frame.commands.end(), std::make_move_iterator(ui.commands.begin()),
                          std::make_move_iterator(ui.commands.end()));
    return frame;
}

}  // namespace engine
