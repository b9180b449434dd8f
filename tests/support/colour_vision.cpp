/*
 * Converts sRGB colours to linear light, where mixing and measuring are done, and back again for
 * display. A simulated colour goes through Linear, then a matrix or its own luminance, then
 * FromLinear; Lab values, luminance and contrast start from the same Linear step. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "tests/support/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row makes one output channel from linear red, green and blue. The rows sum to 1, so greys
// stay grey: 0.152286 + 1.052583 - 0.204868 is 1.000001.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToGamma(double c) {
    // A matrix can push a channel outside 0 to 1: pure red under kTritanopia gives red 1.255528
    // and green -0.078411, which become 1 and 0 here.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

std::array<double, 3> Linear(const QColor& colour) {
    return {ToLinear(colour.redF()), ToLinear(colour.greenF()), ToLinear(colour.blueF())};
}

QColor FromLinear(const std::array<double, 3>& rgb) {
    return QColor::fromRgbF(static_cast<float>(ToGamma(rgb[0])),
                            static_cast<float>(ToGamma(rgb[1])),
                            static_cast<float>(ToGamma(rgb[2])));
}

QColor Apply(const Matrix& m, const QColor& colour) {
    const auto rgb = Linear(colour);
    // The braces zero the sums, which the loop below only adds to.
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out[i] += m[i][j] * rgb[j];
    }
    return FromLinear(out);
}

// The straight piece replaces the cube root near black, and the two meet at about 0.2069 when t is
// 0.008856. Black gives 16/116, which makes its lightness 0.
double LabF(double t) {
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::kNormal:
            return "normal vision";
        case Vision::kGreyscale:
            return "greyscale";
        case Vision::kProtanopia:
            return "protanopia";
        case Vision::kDeuteranopia:
            return "deuteranopia";
        case Vision::kTritanopia:
            return "tritanopia";
    }
    return "";
}

QColor SimulateVision(const QColor& colour, Vision vision) {
    switch (vision) {
        case Vision::kNormal:
            return colour;
        case Vision::kGreyscale: {
            const double y = RelativeLuminance(colour);
            return FromLinear({y, y, y});
        }
        case Vision::kProtanopia:
            return Apply(kProtanopia, colour);
        case Vision::kDeuteranopia:
            return Apply(kDeuteranopia, colour);
        case Vision::kTritanopia:
            return Apply(kTritanopia, colour);
    }
    return colour;
}

Lab ToLab(const QColor& colour) {
    const auto [r, g, b] = Linear(colour);
    // Dividing x and z by the white point brings white to about 1 on all three axes, so it gets l
    // = 100 with a and b near 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    return {116 * LabF(y) - 16, 500 * (LabF(x) - LabF(y)), 200 * (LabF(y) - LabF(z))};
}

double DeltaE(const QColor& one, const QColor& other) {
    const Lab a = ToLab(one);
    const Lab b = ToLab(other);
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) +
                     (a.b - b.b) * (a.b - b.b));
}

double RelativeLuminance(const QColor& colour) {
    const auto [r, g, b] = Linear(colour);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    // The 0.05 keeps the divisor above zero for black, and max over min makes the argument order
    // irrelevant. Black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
