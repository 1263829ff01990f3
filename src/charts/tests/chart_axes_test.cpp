#include "charts/chart_axes.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(AxisStyleTest, LogarithmicScaleSetsBaseFormatTicksAndGrid) {
  const AxisStyle log = WithLogarithmicScale(InitialLeftAxisStyle(), true);
  EXPECT_TRUE(log.logarithmic);
  EXPECT_EQ(log.logBase, 10);
  EXPECT_TRUE(log.exponentLabels);
  EXPECT_EQ(log.valueFormat, "#.0\"x10\"E+0##");
  EXPECT_EQ(log.minorTicks, 8);
  EXPECT_TRUE(log.minorGrid);
}

TEST(AxisStyleTest, LinearScaleUndoesEveryLogarithmicSetting) {
  const AxisStyle linear = WithLogarithmicScale(WithLogarithmicScale(AxisStyle{}, true), false);
  EXPECT_FALSE(linear.logarithmic);
  EXPECT_FALSE(linear.exponentLabels);
  EXPECT_EQ(linear.valueFormat, "0.#####");
  EXPECT_EQ(linear.minorTicks, 4);
  EXPECT_FALSE(linear.minorGrid);
}

TEST(AxisStyleTest, NewLeftAxisShowsExponentsAndAMinorGrid) {
  const AxisStyle left = InitialLeftAxisStyle();
  EXPECT_FALSE(left.logarithmic);
  EXPECT_TRUE(left.exponentLabels);
  EXPECT_TRUE(left.minorGrid);
  EXPECT_EQ(left.valueFormat, "0.#####");
  EXPECT_EQ(left.minorTicks, 4);
}

struct BandCase {
  const char* name;
  int curves;
  std::vector<AxisBand> expected;
};

class AxisBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(AxisBandTest, SplitsThePlottingHeight) { EXPECT_EQ(MultipleAxisBands(GetParam().curves), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisBandTest,
    ::testing::Values(BandCase{"NoCurve", 0, {{0, 100, 0}}}, BandCase{"OneCurveChangesNothing", 1, {{0, 100, 0}}},
                      BandCase{"TwoCurvesHalves", 2, {{0, 50, 0}, {50, 100, 1}}},
                      BandCase{"ThreeCurvesThirds", 3, {{0, 100.0 / 3, 0}, {100.0 / 3, 200.0 / 3, 1}, {200.0 / 3, 100, 2}}},
                      BandCase{"FourCurvesQuarters", 4, {{0, 25, 0}, {25, 50, 1}, {50, 75, 2}, {75, 100, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CursorCase {
  const char* name;
  CursorPosition cursor;
  AxisRange bottom;
  AxisRange left;
  CursorPosition expected;
};

class KeepCursorInViewTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(KeepCursorInViewTest, MovesTheCursorIntoTheRanges) {
  const CursorCase& c = GetParam();
  EXPECT_EQ(KeepCursorInView(c.cursor, c.bottom, c.left), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepCursorInViewTest,
    ::testing::Values(CursorCase{"InsideStays", {5, 50}, {0, 10}, {0, 100}, {5, 50}},
                      CursorCase{"OnTheBottomBoundsStays", {10, 50}, {0, 10}, {0, 100}, {10, 50}},
                      CursorCase{"LeftOfRange", {-1, 50}, {0, 10}, {0, 100}, {5, 50}},
                      CursorCase{"RightOfRange", {11, 50}, {0, 10}, {0, 100}, {5, 50}},
                      CursorCase{"NearTheTop", {5, 96}, {0, 10}, {0, 100}, {5, 50}},
                      CursorCase{"NearTheBottom", {5, 4}, {0, 10}, {0, 100}, {5, 50}},
                      CursorCase{"FiveBelowTheTopStays", {5, 95}, {0, 10}, {0, 100}, {5, 95}},
                      // The margin is 5 in axis units: a range narrower than 10 always centres Y.
                      CursorCase{"NarrowLeftRange", {5, 0.9}, {0, 10}, {0, 1}, {5, 0.5}},
                      CursorCase{"BothOutside", {20, -3}, {0, 10}, {2, 40}, {5, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZoomRectTest, ZoomInShrinksByFivePixelsOnEverySide) {
  EXPECT_EQ(ZoomInRect({10, 20, 410, 320}), (PixelRect{15, 25, 405, 315}));
}

TEST(ZoomRectTest, ZoomOutGrowsByFivePixelsOnEverySide) {
  EXPECT_EQ(ZoomOutRect({10, 20, 410, 320}), (PixelRect{5, 15, 415, 325}));
}

TEST(ZoomRectTest, ARectangleTooSmallToShrinkStays) {
  EXPECT_EQ(ZoomInRect({0, 0, 10, 300}), (PixelRect{0, 0, 10, 300}));
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

struct ScaleCase {
  const char* name;
  AxisScaleEntry entry;
  AxisRange range;
  double increment;
};

class ApplyAxisScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ApplyAxisScaleTest, ChangesOnlyWhatReadsAsANumber) {
  AxisSettings axis{{1, 10}, true, InitialLeftAxisStyle()};
  axis.style.increment = 2;
  ApplyAxisScale(axis, GetParam().entry);
  EXPECT_FALSE(axis.automatic);
  EXPECT_EQ(axis.range, GetParam().range);
  EXPECT_EQ(axis.style.increment, GetParam().increment);
  EXPECT_EQ(axis.style.minorTicks, GetParam().entry.minorTicks);
  EXPECT_EQ(axis.style.valueFormat, GetParam().entry.valueFormat);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyAxisScaleTest,
    ::testing::Values(ScaleCase{"AllFields", {"0.5", "20", "5", 3, "0.0"}, {0.5, 20}, 5},
                      ScaleCase{"LettersKeepTheOldMaximum", {"2", "abc", "1", 4, "0.#####"}, {2, 10}, 1},
                      ScaleCase{"EmptyFieldsKeepEverything", {"", " ", "", 2, "#,##0.00"}, {1, 10}, 2},
                      ScaleCase{"ExponentForm", {"1E-3", " 1.5e+02 ", "0", 8, "#.0\"x10\"E+0"}, {0.001, 150}, 0},
                      ScaleCase{"CommaIsNoDecimalPoint", {"1,5", "12", "-1", 4, "0.0"}, {1, 12}, 2},
                      ScaleCase{"InfinityIsNoNumber", {"inf", "1e999", "nan", 4, "0.0"}, {1, 10}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
