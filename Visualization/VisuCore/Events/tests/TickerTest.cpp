/*
 * Checks stepping and counting on one evenly divided range, then on a scale of such ranges joined
 * end to end. Each range takes its division as a tick count, an interval count or a step length,
 * and refused input is checked by the text of the exception. Stepped values are compared with a
 * tolerance because they come from floating-point steps.
 */
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Events/MultiTicker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using Visualization::MultiTicker;
using Visualization::Ticker;

// An exception of another type passes through and fails the test. The fallback text makes a
// missing refusal show up as a readable mismatch.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Visualization::CustomException& error) {
        return error.what();
    }
    return "no exception";
}

TEST(Ticker, StepsToTheNextTick) {
    const Ticker ticker(0.0, 1.0, Ticker::TickCount{11});
    struct Step {
        double x;
        double up;
        double down;
    };
    // A value on a tick moves a whole step, one between ticks moves to its neighbour, and the
    // result is held inside the range: -3.0 gives 0.0 both ways, 4.0 gives 1.0.
    const Step steps[] = {
        {0.5, 0.6, 0.4}, {0.55, 0.6, 0.5}, {1.0, 1.0, 0.9}, {0.0, 0.1, 0.0}, {-3.0, 0.0, 0.0}, {4.0, 1.0, 1.0},
        // Within 0.00001 of a tick counts as on it.
        {0.300001, 0.4, 0.2},
    };
    for (const Step& step : steps) {
        EXPECT_NEAR(ticker.NextTickUp(step.x), step.up, 1e-12) << step.x;
        EXPECT_NEAR(ticker.NextTickDown(step.x), step.down, 1e-12) << step.x;
    }
    EXPECT_EQ(ticker.GetIntervalCount(), 10u);
    EXPECT_EQ(ticker.GetTickCount(), 11u);
    EXPECT_NEAR(ticker.GetStepLength(), 0.1, 1e-15);
    EXPECT_TRUE(ticker.IsOnTick(0.7));
    EXPECT_FALSE(ticker.IsOnTick(0.75));
    // 1.1 would fit the 0.1 grid but lies past the maximum.
    EXPECT_FALSE(ticker.IsOnTick(1.1));
}

TEST(Ticker, CountsIntervalsAndStepLengths) {
    // (2.0 - 0.2) / 0.05 makes 36 intervals. The step has no exact binary form, so the count must
    // tolerate rounding.
    EXPECT_EQ(Ticker(0.2, 2.0, Ticker::StepLength{0.05}).GetIntervalCount(), 36u);
    EXPECT_EQ(Ticker(2.0, 3.0, Ticker::StepLength{0.1}).GetIntervalCount(), 10u);
    EXPECT_EQ(Ticker(-1.0, 1.0, Ticker::IntervalCount{4}).GetTickCount(), 5u);
    const Ticker standard;
    EXPECT_EQ(standard.GetMin(), 0.0);
    EXPECT_EQ(standard.GetMax(), 1.0);
    EXPECT_EQ(standard.GetIntervalCount(), 1u);
}

TEST(Ticker, RefusesRangesAndStepsThatCutNothing) {
    struct Refusal {
        std::function<void()> build;
        const char* message;
    };
    // One tick leaves zero intervals, hence the same message as an interval count of 0. A step of
    // 0.7 fits 1.43 times into the range.
    const Refusal refusals[] = {
        {[] { Ticker(1.0, 1.0, Ticker::TickCount{3}); }, "tickMin must be strictly lower than tickMax"},
        {[] { Ticker(2.0, 1.0, Ticker::IntervalCount{3}); }, "tickMin must be strictly lower than tickMax"},
        {[] { Ticker(0.0, 1.0, Ticker::TickCount{1}); }, "Invalid stepCount, use strict positive value only"},
        {[] { Ticker(0.0, 1.0, Ticker::IntervalCount{0}); }, "Invalid stepCount, use strict positive value only"},
        {[] { Ticker(0.0, 1.0, Ticker::StepLength{0.0}); }, "stepLength must be strictly positive"},
        {[] { Ticker(0.0, 1.0, Ticker::StepLength{-0.1}); }, "stepLength must be strictly positive"},
        {[] { Ticker(0.0, 1.0, Ticker::StepLength{0.7}); },
         "stepLength tickMax-tickMin must be an multiple of stepLength"},
    };
    for (const Refusal& refusal : refusals)
        EXPECT_EQ(MessageOf(refusal.build), refusal.message);
}

TEST(MultiTicker, StepsAcrossTheZoomScaleSegments) {
    MultiTicker scale(Ticker(0.2, 2.0, Ticker::StepLength{0.05}));
    scale.AppendSegment(3.0, 0.1);
    scale.AppendSegment(4.0, 0.2);
    // On a shared boundary, up uses the step of the segment above (0.1) and down that of the
    // segment below (0.05).
    EXPECT_NEAR(scale.NextTickUp(2.0), 2.1, 1e-12);
    EXPECT_NEAR(scale.NextTickDown(2.0), 1.95, 1e-12);
    EXPECT_NEAR(scale.NextTickUp(3.0), 3.2, 1e-12);
    EXPECT_NEAR(scale.NextTickDown(3.0), 2.9, 1e-12);
    EXPECT_EQ(scale.NextTickUp(4.0), 4.0);
    EXPECT_EQ(scale.NextTickDown(0.1), 0.2);
    EXPECT_EQ(scale.NextTickUp(0.1), 0.2);
    EXPECT_EQ(scale.NextTickDown(9.0), 4.0);
    EXPECT_EQ(scale.GetMin(), 0.2);
    EXPECT_EQ(scale.GetMax(), 4.0);
    EXPECT_EQ(scale.GetIntervalCount(), 36u + 10u + 5u);
    // Shared boundaries count once.
    EXPECT_EQ(scale.GetTickCount(), 52u);
    EXPECT_TRUE(scale.Contains(2.5));
    EXPECT_FALSE(scale.Contains(4.5));

    scale.PrependSegment(0.0, 0.1);
    EXPECT_EQ(scale.GetMin(), 0.0);
    EXPECT_NEAR(scale.NextTickUp(0.0), 0.1, 1e-12);
    EXPECT_NEAR(scale.NextTickUp(0.1), 0.2, 1e-12);
    // From 4.0 to 5.0 a step of 0.3 fits 3.33 times.
    EXPECT_EQ(MessageOf([&] { scale.AppendSegment(5.0, 0.3); }),
              "stepLength tickMax-tickMin must be an multiple of stepLength");
}

TEST(MultiTicker, ANaNValueFindsNoSegment) {
    // NaN compares false with every bound.
    const MultiTicker scale;
    EXPECT_EQ(MessageOf([&] { scale.NextTickUp(std::nan("")); }), "Invalid Operation");
    EXPECT_EQ(MessageOf([&] { scale.NextTickDown(std::nan("")); }), "Invalid Operation");
}

} // namespace
