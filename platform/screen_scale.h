// The screen scale: one factor from the layout's pixels (15 twips each) to the pixels the
// windows are drawn in, so the whole window grows alike on a large screen. Qt's own high-dpi
// ratio comes on top of it, so pictures and cached looks are drawn at the device's
// resolution. Everything above the platform layer still speaks twips and never sees it; a
// twip value read back is the one that was set, at every scale.
//
// This file holds the factor and its arithmetic only; re-placing a window's controls when it
// changes is Window::FollowScreenScale (platform/window.h).
#pragma once

namespace platform {

inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 4.0;
inline constexpr double kScaleStep = 0.25;

double ScreenScale();
// Stores the factor, held to the quarter steps from 1 to 4. The windows follow it only when
// told to (FollowScreenScale); windows built afterwards are built at it.
void SetScreenScale(double factor);
// The nearest quarter step within the limits; a value that is not a number gives 1.
double ToScaleStep(double factor);

// A width in the layout's pixels (a bevel, a border, a gap) at the current scale, never less
// than one pixel when it was at least one.
int ScaledPixels(int layoutPixels);

// The largest quarter step from 1 to 4 at which a window of `width` x `height` layout pixels
// fits inside `roomWidth` x `roomHeight` pixels; 1 when even that does not fit.
double LargestFittingScale(int width, int height, double roomWidth, double roomHeight);

}  // namespace platform
