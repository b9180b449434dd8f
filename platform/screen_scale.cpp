/*
 * Holds one scale factor and converts layout pixels and twips with it. SetScreenScale stores only
 * what ToScaleStep returns, so the factor is at least 1 and PixelsToTwips can divide by it.
 */
#include "platform/screen_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace platform {

namespace {

// The one factor of the run, read and written on the UI thread only.
double& Factor() {
    static double factor = kSmallestScale;
    return factor;
}

}  // namespace

double ScreenScale() {
    return Factor();
}

void SetScreenScale(double factor) {
    Factor() = ToScaleStep(factor);
}

double ToScaleStep(double factor) {
    // NaN would pass through round and clamp unchanged and spoil every later conversion.
    if (!std::isfinite(factor)) return kSmallestScale;
    // For example 1.6 / 0.25 = 6.4 rounds to 6, which gives 1.5.
    const double step = std::round(factor / kScaleStep) * kScaleStep;
    return std::clamp(step, kSmallestScale, kLargestScale);
}

int ScaledPixels(int layoutPixels) {
    if (layoutPixels <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(layoutPixels * Factor())));
}

double LargestFittingScale(int width, int height, double roomWidth, double roomHeight) {
    // Quarters are exact in binary, so the repeated subtraction does not drift. 800 x 600 in 1920
    // x 1080 fails at 2.0 (height 1200) and fits at 1.75 (1400 x 1050).
    for (double scale = kLargestScale; scale > kSmallestScale; scale -= kScaleStep) {
        if (width * scale <= roomWidth && height * scale <= roomHeight) return scale;
    }
    return kSmallestScale;
}

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips * Factor() / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel / Factor()));
}

double TwipsToExactPixels(int twips) {
    return twips * Factor() / kTwipsPerPixel;
}

}  // namespace platform
