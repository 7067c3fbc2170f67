#pragma once

#include <string>

// The viewer's four views as they show on an X screen, watched from outside the program: its frame
// (the window named "Tessaly..."), no patient dialog over it, and in the quarters of the frame's canvas
// what the views draw of the head phantom, in whatever order the views stand: grey slice pixels over a
// twentieth of three plane views, and over a hundred and fifty pixels of the 3D view in the volume's
// colours (neither grey nor the planes' pure line colours).
namespace ViewWatch {

struct ScreenTimes {
    // Seconds since the watch started; below 0 for what was not seen before the time ran out.
    double dialogShown = -1.0;
    // The three plane views first seen drawn (the 3D view may be drawn already or not yet).
    double planeViews = -1.0;
    double fourViews = -1.0;
};

// Polls the screen of DISPLAY (every few milliseconds) until the four views are drawn or `seconds` have
// passed since `startSeconds` (a CLOCK_MONOTONIC time); the times are taken from `startSeconds`. False
// without a display or when the views were not all drawn in time.
bool WatchViews(double startSeconds, double seconds, ScreenTimes& times, std::string& error);

// CLOCK_MONOTONIC, in seconds.
double NowSeconds();

} // namespace ViewWatch
