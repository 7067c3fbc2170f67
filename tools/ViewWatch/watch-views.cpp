// Waits on the X screen of DISPLAY until the viewer's four views are drawn (ViewsOnScreen.h) and prints
// the seconds since the given start (a CLOCK_MONOTONIC time in seconds, as `date` cannot give it: pass
// `now` to start the clock here):
//   watch-views <start|now> <seconds to wait>
// Exits with 1 when the views were not all drawn in time, 2 for wrong arguments.
#include "ViewsOnScreen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: watch-views <start|now> <seconds>\n");
        return 2;
    }
    const double start = std::strcmp(argv[1], "now") == 0 ? ViewWatch::NowSeconds() : std::atof(argv[1]);
    ViewWatch::ScreenTimes times;
    std::string error;
    if (!ViewWatch::WatchViews(start, std::atof(argv[2]), times, error)) {
        std::fprintf(stderr, "watch-views: %s\n", error.c_str());
        return 1;
    }
    std::printf("%.2f\n", times.fourViews);
    return 0;
}
