#include "editor/PreviewSize.h"

#include <cmath>

WindowSize PreviewWindowSize(int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 && pictureHeight <= 0) return {480, 360};
    // nearbyintl rounds in the default mode: to nearest, ties to even.
    if (pictureHeight < pictureWidth) {
        long double quotient = static_cast<long double>(pictureHeight) / pictureWidth;
        return {480, static_cast<int>(std::nearbyintl(quotient * 480))};
    }
    long double quotient = static_cast<long double>(pictureWidth) / pictureHeight;
    return {static_cast<int>(std::nearbyintl(quotient * 360)), 360};
}
