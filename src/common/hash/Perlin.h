// Ken Perlin's improved gradient noise (2002) in 1, 2 and 3 dimensions, plus fractal sums of it.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Improved Perlin noise over the reference permutation; every result lies roughly in [-1, 1].
class Perlin {
public:
    Perlin() = delete;

    /// 1D noise; 0 at every integer.
    static float Noise(float x);
    /// 2D noise; 0 at every integer lattice point.
    static float Noise(float x, float y);
    /// 2D noise of a vector.
    static float Noise(glm::vec2 coord) { return Noise(coord.x, coord.y); }
    /// The reference 3D improved noise; 0 at every integer lattice point.
    static float Noise(float x, float y, float z);
    /// 3D noise of a vector.
    static float Noise(glm::vec3 coord) { return Noise(coord.x, coord.y, coord.z); }

    /// Sum of `octave` octaves: weights 1/2, 1/4, ... at coordinates doubling each octave; 0 below 1 octave.
    static float Fbm(float x, int octave);
    /// 2D fractal sum.
    static float Fbm(glm::vec2 coord, int octave);
    /// 3D fractal sum.
    static float Fbm(glm::vec3 coord, int octave);

    /// The reference permutation followed by its first entry again, so index + 1 never needs wrapping.
    static const std::array<int, 257> perm;
};
