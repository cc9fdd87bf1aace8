#pragma once
#include "engine/base/Math.h"

namespace engine {

// An affine transform for column vectors (p' = M * p). Rotations follow the usual game-engine
// convention: Euler angles in degrees applied Z, then X, then Y; x right, y up, z forward.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vec3 t);
    static Matrix4x4 Rotate(Vec3 eulerDegrees);
    static Matrix4x4 Scale(Vec3 s);
    static Matrix4x4 TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    // Inverse of an affine matrix; a singular one (a zero scale) gives the identity.
    Matrix4x4 Inverse() const;

    Vec3 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
    Vec3 Translation() const { return GetColumn(3); }
    // The rotation part with scale removed, as Euler angles (degrees, each in [0, 360)).
    Vec3 EulerAngles() const;
};

}  // namespace engine
