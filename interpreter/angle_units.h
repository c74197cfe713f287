// Degree and radian conversion factors of the drawing language (angles in files are degrees).
#pragma once

namespace glb {

inline constexpr double kDegPerRad = 57.29577951308232;
inline constexpr double kRadPerDeg = 0.017453292519943295;

}  // namespace glb
