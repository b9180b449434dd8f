// How a colour looks to a child or parent with a colour-vision deficiency, and how far apart two
// colours look: the simulation matrices of Machado, Oliveira and Fernandes (2009) at severity 1
// for protanopia, deuteranopia and tritanopia, applied in linear sRGB, and greyscale as
// luminance; CIE L*a*b* with the 1976 colour difference; the contrast ratio of WCAG 2.
#pragma once

#include <QColor>
#include <array>

enum class Vision { kNormal, kGreyscale, kProtanopia, kDeuteranopia, kTritanopia };
inline constexpr std::array<Vision, 5> kEveryVision = {Vision::kNormal, Vision::kGreyscale,
                                                       Vision::kProtanopia, Vision::kDeuteranopia,
                                                       Vision::kTritanopia};
const char* VisionName(Vision vision);

QColor SimulateVision(const QColor& colour, Vision vision);

struct Lab {
    double l, a, b;
};
Lab ToLab(const QColor& colour);
double DeltaE(const QColor& one, const QColor& other);  // CIE 1976, in L*a*b*

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& one, const QColor& other);  // 1 .. 21
