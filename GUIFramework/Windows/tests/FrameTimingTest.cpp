// The frame's delays on a clock of the test's own: when the progress gauge shows and repaints, and
// how the full-screen caption bar waits and slides.
#include "Windows/CaptionBarSlide.h"
#include "Windows/GaugePacing.h"

#include "SkinTest.h"

#include <memory>

#include <gtest/gtest.h>

using VantelGUIFramework::Basics::CaptionBarSlide;
using VantelGUIFramework::Basics::GaugePacing;
using SkinTesting::FakeClock;
using Phase = CaptionBarSlide::Phase;

// Drives two timing helpers through a fake clock, so each delay is checked to the millisecond
// without waiting. The gauge is announced, asked with each value whether it may show, and once
// visible asked whether to repaint. The caption bar is told whether it is wanted and then stepped
// with Advance, moving from a delay into a slide and back to rest. Both helpers share the clock
// with the test and react to new time only when called, so each clock change comes before the call
// that must see it.
TEST(GaugePacing, ARunUnder100msNeverShowsTheGaugeAndTheNextShowsWithItsFirstValue) {
    auto clock = std::make_shared<FakeClock>();
    GaugePacing pacing(clock);
    EXPECT_TRUE(pacing.Announce());
    for (int t : {0, 10, 50, 99}) {
        clock->Set(1000 + t);
        EXPECT_FALSE(pacing.ShowIfDue()) << t;
        EXPECT_FALSE(pacing.RepaintDue(t, 100, true)) << t;
    }
    EXPECT_FALSE(pacing.IsVisible());
    EXPECT_TRUE(pacing.IsPending()) << "the run ended unseen and stays announced";

    clock->Set(1300);
    EXPECT_FALSE(pacing.Announce()) << "already announced";
    EXPECT_TRUE(pacing.ShowIfDue()) << "the first value of the next run shows the gauge";
    EXPECT_TRUE(pacing.IsVisible());
    EXPECT_FALSE(pacing.IsPending());
    EXPECT_TRUE(pacing.RepaintDue(5, 100, true));
    EXPECT_FALSE(pacing.ShowIfDue()) << "shown once";
}

// The threshold is inclusive: 99 ms after Announce the gauge stays hidden, and one more
// millisecond makes it due. End clears both the visible and the pending state, which is why
// Announce succeeds again, whereas it returns false for a run still pending.
TEST(GaugePacing, GaugeShowsWithTheFirstValue100msAfterTheAnnouncement) {
    auto clock = std::make_shared<FakeClock>();
    GaugePacing pacing(clock);
    ASSERT_TRUE(pacing.Announce());
    clock->Advance(99);
    EXPECT_FALSE(pacing.ShowIfDue());
    clock->Advance(1);
    EXPECT_TRUE(pacing.ShowIfDue());
    pacing.End();
    EXPECT_FALSE(pacing.IsVisible());
    EXPECT_FALSE(pacing.IsPending());
    EXPECT_TRUE(pacing.Announce()) << "a new run after an ended one";
}

TEST(GaugePacing, ValuesWithin50msRepaintEveryTenthOfTheRange) {
    struct Case {
        int range;
        bool immediate;
        int repaints; // for the values 1 to 30 arriving at once
    };
    // Repaints are counted from value 0. Range 100 has a tenth of 10, so 10, 20 and 30 repaint;
    // range 200 has a tenth of 20, so only 20 does. For range 5 the expected 30 fits an integer
    // tenth of 0, where each new value is a big enough step. Without the immediate flag none is
    // due.
    const Case cases[] = {{100, true, 3}, {200, true, 1}, {100, false, 0}, {5, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << (c.immediate ? "" : ", not immediate"));
        auto clock = std::make_shared<FakeClock>();
        GaugePacing pacing(clock);
        pacing.Announce();
        clock->Advance(100);
        ASSERT_TRUE(pacing.ShowIfDue());
        // This call also sets the starting point for the loop: value 0 and the current time become
        // the last repaint that later steps are measured from.
        EXPECT_EQ(pacing.RepaintDue(0, c.range, c.immediate), c.immediate) << "the first value after 100 ms";
        int repaints = 0;
        for (int value = 1; value <= 30; ++value)
            repaints += pacing.RepaintDue(value, c.range, c.immediate) ? 1 : 0;
        EXPECT_EQ(repaints, c.repaints);
        clock->Advance(49);
        // Range 5 is left out because its tenth rounds down to nothing, so value 31 would repaint
        // at once. For range 100 the last repaint was at 30, a step of 1; for range 200 it was at
        // 20, a step of 11 against the 20 needed.
        if (c.range > 10) {
            EXPECT_FALSE(pacing.RepaintDue(31, c.range, c.immediate)) << "a step below a tenth within 50 ms";
        }
        clock->Advance(1);
        EXPECT_EQ(pacing.RepaintDue(31, c.range, c.immediate), c.immediate) << "50 ms later any value repaints";
    }
}

// Walks one complete showing: 400 ms of delay, then a slide of 100 ms ticking every 5 ms.
// NextTickMs tells the owner how long to set its timer for, and -1 means that none is needed.
TEST(CaptionBarSlide, TheBarMovesOnlyAfterTheMouseRestedFor400ms) {
    auto clock = std::make_shared<FakeClock>();
    CaptionBarSlide slide(clock);
    EXPECT_EQ(slide.NextTickMs(), -1) << "resting, no timer";
    slide.SetWanted(true);
    EXPECT_EQ(slide.GetPhase(), Phase::Delay);
    EXPECT_EQ(slide.NextTickMs(), 400);
    clock->Advance(399);
    slide.Advance();
    EXPECT_EQ(slide.GetPhase(), Phase::Delay);
    EXPECT_FALSE(slide.ShowsCaption()) << "399 ms on the top edge shows nothing";
    // The tick is the rest of the delay, 400 - 399, and not a fresh 400 ms, so a timer that fires
    // early still ends the delay on time.
    EXPECT_EQ(slide.NextTickMs(), 1);
    clock->Advance(1);
    slide.Advance();
    EXPECT_EQ(slide.GetPhase(), Phase::Sliding);
    EXPECT_TRUE(slide.ShowsCaption()) << "at 400 ms the caption shows and slides down";
    EXPECT_EQ(slide.NextTickMs(), 5);
    EXPECT_EQ(slide.Offset(), 0);

    // Showing: eased, slow at the end. Offset = 37 - 37 x easing[30 - k] / 1000, k = step x 31 / 21.
    struct Step {
        int ms;
        int offset;
    };
    // At 50 ms the step is 50 / 5 = 10, so k = 310 / 21 = 14 and the table is read at 30 - 14 =
    // 16. At 95 ms the offset is already the full 37 while the phase is still Sliding, so the end
    // of the slide has to be read from the phase and not from the offset.
    for (const Step& s : {Step{5, 4}, Step{50, 32}, Step{95, 37}}) {
        clock->Set(1400 + s.ms);
        slide.Advance();
        EXPECT_EQ(slide.Offset(), s.offset) << s.ms;
        EXPECT_EQ(slide.GetPhase(), Phase::Sliding);
    }
    clock->Set(1500);
    slide.Advance();
    EXPECT_EQ(slide.GetPhase(), Phase::Resting);
    EXPECT_TRUE(slide.IsVisible());
    EXPECT_EQ(slide.Offset(), CaptionBarSlide::Travel);
    EXPECT_EQ(slide.NextTickMs(), -1);
}

TEST(CaptionBarSlide, AChangeOfMindDuringTheDelayCancelsItAndDuringASlideCountsAfterIt) {
    auto clock = std::make_shared<FakeClock>();
    CaptionBarSlide slide(clock);
    slide.SetWanted(true);
    clock->Advance(200);
    slide.SetWanted(false);
    EXPECT_EQ(slide.GetPhase(), Phase::Resting) << "left during the delay";
    // The long wait goes well past the original 400 ms, which shows that the cancelled delay was
    // dropped and not merely paused.
    clock->Advance(1000);
    slide.Advance();
    EXPECT_FALSE(slide.ShowsCaption());

    // Shown, then left: the slide up starts after 400 ms, slow at the start.
    slide.SetWanted(true);
    clock->Advance(400);
    slide.Advance();
    clock->Advance(100);
    slide.Advance();
    ASSERT_TRUE(slide.IsVisible());
    slide.SetWanted(false);
    clock->Advance(400);
    slide.Advance();
    ASSERT_EQ(slide.GetPhase(), Phase::Sliding);
    clock->Advance(5);
    slide.Advance();
    EXPECT_EQ(slide.Offset(), CaptionBarSlide::Travel) << "hiding starts slowly";
    clock->Advance(45);
    slide.Advance();
    // The division is on integers: 37 * 101 / 1000 is 3, so the bar is at 34 halfway through
    // hiding. Halfway through showing it was at 32, because the two directions read the easing
    // from opposite ends.
    EXPECT_EQ(slide.Offset(), 37 - 37 * 101 / 1000);
    // Back over the bar while it slides up: nothing now, a new delay once it is hidden.
    slide.SetWanted(true);
    EXPECT_EQ(slide.GetPhase(), Phase::Sliding);
    // 5 + 45 + 50 completes the 100 ms of the slide up. The same Advance that ends it sees the
    // wish made meanwhile and goes straight into a new delay, without passing through a visible
    // Resting.
    clock->Advance(50);
    slide.Advance();
    EXPECT_FALSE(slide.IsVisible());
    EXPECT_EQ(slide.Offset(), 0);
    EXPECT_EQ(slide.GetPhase(), Phase::Delay) << "the mouse is still there";
}
