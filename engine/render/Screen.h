// Size of the screen the cameras draw to, in pixels (origin bottom-left). Headless runs keep a phone-sized
// default so camera conversions and touch input still work.
#pragma once

namespace Engine {

/// The output surface. The platform layer sets it from the window's drawable size.
class Screen {
public:
    /// Width in pixels.
    static int Width() { return _width; }
    /// Height in pixels.
    static int Height() { return _height; }
    /// Pixels per logical point (2 on a high-density display).
    static float PixelScale() { return _pixelScale; }
    /// Sets the size (called by the platform layer on start-up and resize).
    static void SetSize(int width, int height, float pixelScale = 1.0f);

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline float _pixelScale = 1.0f;
};

inline void Screen::SetSize(int width, int height, float pixelScale) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    _pixelScale = pixelScale > 0 ? pixelScale : 1.0f;
}

}  // namespace Engine
