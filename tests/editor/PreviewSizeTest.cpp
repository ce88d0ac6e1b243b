/*
 * Runs PreviewWindowSize over a shared table of picture sizes and compares the outer window width
 * and height, naming the picture in a failure.
 */
#include <gtest/gtest.h>

#include "editor/Disp.h"
#include "support/PreviewSizes.h"

namespace {

TEST(PreviewSize, OuterSizeByThePicturesProportions) {
    for (const PreviewSizeRow& row : PreviewSizeRows) {
        WindowSize size = PreviewWindowSize(row.pictureWidth, row.pictureHeight);
        EXPECT_EQ(size.Width, row.windowWidth) << row.pictureWidth << "x" << row.pictureHeight;
        EXPECT_EQ(size.Height, row.windowHeight) << row.pictureWidth << "x" << row.pictureHeight;
    }
}

}  // namespace
