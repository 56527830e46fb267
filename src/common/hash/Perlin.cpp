/*
 * Computes smooth pseudo-random values by hashing the lattice corners around a point through the
 * permutation table and blending their gradients. Each Noise overload finds the cell, keeps the
 * fractional position, hashes the corners one axis at a time and interpolates along x, then y,
 * then z. The Fbm overloads share one template that sums Noise at doubling frequencies.
 */
#include "common/hash/Perlin.h"

#include <cmath>

const std::array<int, 257> Perlin::perm = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180, 151};

namespace {
// Quintic ease curve with Fade(0) = 0, Fade(0.5) = 0.5 and Fade(1) = 1. Its slope and curvature
// are 0 at both ends, so neighbouring cells join without visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Lerp(float t, float a, float b) {
    return a + t * (b - a);
}

// Lattice cell (wrapped to the table) and the position inside it.
int Cell(float v) {
    // Flooring before the cast matters for negative input: -0.5 floors to -1, which masks to 255,
    // while a bare cast would give cell 0. The floored value must fit an int. The pattern repeats
    // every 256 units.
    return static_cast<int>(std::floor(v)) & 0xff;
}

float Grad(int hash, float x) {
    return (hash & 1) ? -x : x;
}

float Grad(int hash, float x, float y) {
    return ((hash & 1) ? -x : x) + ((hash & 2) ? -y : y);
}

float Grad(int hash, float x, float y, float z) {
    // The low four bits pick a signed sum of two of the three coordinates. Twelve sums are
    // distinct; 12 to 15 repeat earlier ones, for example 12 gives x + y just as 0 does.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

template <class Coord>
float FbmOf(Coord coord, int octave) {
    float sum = 0.0f;
    float weight = 0.5f;
    for (int i = 0; i < octave; ++i) {
        sum += weight * Perlin::Noise(coord);
        coord *= 2.0f;
        weight *= 0.5f;
    }
    return sum;
}
}  // namespace

float Perlin::Noise(float x) {
    const int X = Cell(x);
    // The cell must be taken first, because x is overwritten here with its fraction.
    x -= std::floor(x);
    const float u = Fade(x);
    // Gradients of ±1 peak at 0.5; doubling brings the 1D range in line with 2D and 3D.
    return Lerp(u, Grad(perm[X], x), Grad(perm[X + 1], x - 1.0f)) * 2.0f;
}

float Perlin::Noise(float x, float y) {
    const int X = Cell(x);
    const int Y = Cell(y);
    x -= std::floor(x);
    y -= std::floor(y);
    const float u = Fade(x);
    const float v = Fade(y);
    // With X = 0 and Y = 200 this is (151 + 200) & 0xff = 95. A can reach 255, so A + 1 can reach
    // 256, the repeated first entry.
    const int A = (perm[X] + Y) & 0xff;
    const int B = (perm[X + 1] + Y) & 0xff;
    return Lerp(v, Lerp(u, Grad(perm[A], x, y), Grad(perm[B], x - 1.0f, y)),
                Lerp(u, Grad(perm[A + 1], x, y - 1.0f), Grad(perm[B + 1], x - 1.0f, y - 1.0f)));
}

float Perlin::Noise(float x, float y, float z) {
    const int X = Cell(x);
    const int Y = Cell(y);
    const int Z = Cell(z);
    x -= std::floor(x);
    y -= std::floor(y);
    z -= std::floor(z);
    const float u = Fade(x);
    const float v = Fade(y);
    const float w = Fade(z);
    // Masking every sum keeps indices inside the 257-entry table; equal to the doubled 512-entry table.
    const int A = (perm[X] + Y) & 0xff;
    const int B = (perm[X + 1] + Y) & 0xff;
    const int AA = (perm[A] + Z) & 0xff;
    const int BA = (perm[B] + Z) & 0xff;
    const int AB = (perm[A + 1] + Z) & 0xff;
    const int BB = (perm[B + 1] + Z) & 0xff;
    // The eight corners each get the offset from that corner to the point, hence the - 1.0f on the
    // far side of an axis. The + 1 indices are the corners at Z + 1.
    return Lerp(
        w,
        Lerp(v, Lerp(u, Grad(perm[AA], x, y, z), Grad(perm[BA], x - 1.0f, y, z)),
             Lerp(u, Grad(perm[AB], x, y - 1.0f, z), Grad(perm[BB], x - 1.0f, y - 1.0f, z))),
        Lerp(v, Lerp(u, Grad(perm[AA + 1], x, y, z - 1.0f), Grad(perm[BA + 1], x - 1.0f, y, z - 1.0f)),
             Lerp(u, Grad(perm[AB + 1], x, y - 1.0f, z - 1.0f),
                  Grad(perm[BB + 1], x - 1.0f, y - 1.0f, z - 1.0f))));
}

float Perlin::Fbm(float x, int octave) {
    return FbmOf(x, octave);
}

float Perlin::Fbm(glm::vec2 coord, int octave) {
    return FbmOf(coord, octave);
}

float Perlin::Fbm(glm::vec3 coord, int octave) {
    return FbmOf(coord, octave);
}
