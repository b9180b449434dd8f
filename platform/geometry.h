// Twips, colours and fonts: the units every layout above the platform layer speaks.
// A twip is 1/1440 inch; 15 twips make one pixel of the layout, which the screen scale
// (platform/screen_scale.h) enlarges and Qt scales again for high-dpi screens, so fonts and
// twip geometry grow together. Nothing here draws.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Window pixels at the current screen scale, rounded to the nearest; the exact form places
// text between pixels.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
double TwipsToExactPixels(int twips);

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Red, green, blue, as the layout gives them.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kDarkBlue{0, 0, 192};
inline constexpr Colour kDarkRed{192, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kLightGrey{192, 192, 192};
}  // namespace colours

// A face name as the layout names it ("MS Sans Serif", "Courier New"); the platform maps it to
// an installed twin at start-up.
struct FontSpec {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

}  // namespace platform
