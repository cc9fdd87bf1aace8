/*
 * Builds, combines, inverts and decomposes transforms stored row by row, with the translation in
 * the fourth column. Rotate fixes the angle order and signs, TRS builds on it, and EulerAngles
 * reads the same matrix entries back, so a change to one must be matched in the other. Inverse and
 * the point and vector products take the bottom row as 0, 0, 0, 1 and never read it.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Brings an angle into [0, 360). fmod keeps the sign, so -450 becomes -90 and then 270.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 in float when 360 is added; this
    // turns it into 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Matrix4x4 Matrix4x4::Translate(Vec3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// With these signs a Y turn of 90 sends forward (0, 0, 1) to right (1, 0, 0), and an X turn of 90
// sends it down to (0, -1, 0).
Matrix4x4 Matrix4x4::Rotate(Vec3 e) {
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // Ry * Rx * Rz: Z is applied first.
    Matrix4x4 r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vec3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Equals Translate * Rotate * Scale without the two full products: scaling on the right multiplies
// whole columns, so scale acts along the object's own axes before the rotation.
Matrix4x4 Matrix4x4::TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    Matrix4x4 r = Rotate(eulerDegrees);
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= scale.x;
        r.m[i][1] *= scale.y;
        r.m[i][2] *= scale.z;
    }
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

// The right operand acts first on a point, so a parent's matrix goes on the left of its child's.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves the translation out, as directions have no position; Inverse relies on this too.
Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Invert the 3x3 part by cofactors (in double, as picking through scaled parents needs it),
    // then the translation.
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    // Avoids dividing by zero, and the translation is dropped too. The limit is on the
    // determinant: a uniform scale of 1e-6 gives 1e-18 and is inverted, 1e-7 gives 1e-21 and is
    // not.
    if (std::fabs(det) < 1e-20) return Identity();
    const double inv = 1.0 / det;
    Matrix4x4 r;
    // The cofactors go in transposed: A, B and C come from the first row and fill the first
    // column.
    r.m[0][0] = static_cast<float>(A * inv);
    r.m[0][1] = static_cast<float>(-(b * i - c * h) * inv);
    r.m[0][2] = static_cast<float>((b * f - c * e) * inv);
    r.m[1][0] = static_cast<float>(B * inv);
    r.m[1][1] = static_cast<float>((a * i - c * g) * inv);
    r.m[1][2] = static_cast<float>(-(a * f - c * d) * inv);
    r.m[2][0] = static_cast<float>(C * inv);
    r.m[2][1] = static_cast<float>(-(a * h - b * g) * inv);
    r.m[2][2] = static_cast<float>((a * e - b * d) * inv);
    const Vec3 t = Translation();
    // Undoing p' = R * p + t gives p = R⁻¹ * p' - R⁻¹ * t. With scale 2 and translation 10, the
    // inverse has scale 0.5 and translation -5, so 14 maps back to 2.
    const Vec3 it = r.MultiplyVector(t);
    r.m[0][3] = -it.x;
    r.m[1][3] = -it.y;
    r.m[2][3] = -it.z;
    return r;
}

Vec3 Matrix4x4::EulerAngles() const {
    Vec3 c0 = GetColumn(0).Normalized(), c1 = GetColumn(1).Normalized(), c2 = GetColumn(2).Normalized();
    // R = Ry * Rx * Rz: R12 = -sin x, R02 = sin y cos x, R22 = cos y cos x, R10 = cos x sin z, R11 = cos x cos z.
    const float r02 = c2.x, r12 = c2.y, r22 = c2.z;
    const float r10 = c0.y, r11 = c1.y, r00 = c0.x, r20 = c0.z;
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: the Y and Z turns share one axis, keep it all in Y.
        y = std::atan2(-r20, r00);
        // At X = 90 just the difference of Y and Z can be recovered: angles (90, 30, 10) come back
        // as (90, 20, 0), which is the same rotation.
        z = 0;
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

}  // namespace engine
