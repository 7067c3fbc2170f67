#include "ViewsOnScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>
#include <chrono>

namespace ViewWatch {

namespace {

// The first viewable window below `parent` whose name starts with `prefix` (two levels deep: the
// program's top-level windows and their frames).
Window FindWindow(Display* display, Window parent, const char* prefix, int depth) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (std::strncmp(name, prefix, std::strlen(prefix)) == 0)
                found = children[i];
            XFree(name);
        }
        if (found == 0 && depth > 1)
            found = FindWindow(display, children[i], prefix, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// What a quarter shows: a slice (grey pixels over a twentieth of it, of many levels: not the flat grey
// background a 3D view may have), the volume in 3D (over 150 pixels in its colours: neither grey nor
// saturated), or neither yet.
enum class Shown { Nothing, Slice, Volume };

Shown WhatShows(XImage* image, int left, int top, int width, int height) {
    long grey = 0, coloured = 0, area = 0;
    long levels[256] = {};
    for (int y = top + 30; y < top + height - 10; y += 2)
        for (int x = left + 10; x < left + width - 10; x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
            ++area;
            const int high = std::max(r, std::max(g, b)), low = std::min(r, std::min(g, b));
            if (r == g && g == b && r > 25 && r < 250) {
                ++grey;
                ++levels[r];
            }
            coloured += r > b && r >= 20 && r < 250 && g >= 10 && g < 250 && high - low > 8 ? 1 : 0;
        }
    // A slice's greys spread over many levels; a flat background puts nearly all of them in one.
    if (grey > area / 20 && *std::max_element(levels, levels + 256) * 10 < grey * 6)
        return Shown::Slice;
    return coloured > 150 ? Shown::Volume : Shown::Nothing;
}

// A window listed a moment ago may be gone when it is asked about (the patient dialog closes as soon
// as its load ends): the call then fails and the window is skipped, rather than Xlib's default handler
// ending the watcher.
int IgnoreGoneWindows(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

double NowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool WatchViews(double startSeconds, double seconds, ScreenTimes& times, std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        error = "no X display";
        return false;
    }
    const auto previousHandler = XSetErrorHandler(IgnoreGoneWindows);
    const Window root = DefaultRootWindow(display);
    // The views may stand in any order: three slices and the volume, each seen once at least.
    bool slice[4] = {false, false, false, false}, volume[4] = {false, false, false, false};
    while (NowSeconds() - startSeconds < seconds) {
        const double at = NowSeconds() - startSeconds;
        const bool dialog = FindWindow(display, root, "Patient", 2) != 0;
        if (dialog && times.dialogShown < 0)
            times.dialogShown = at;
        const Window frame = dialog ? 0 : FindWindow(display, root, "Tessaly", 2);
        XWindowAttributes attributes;
        if (frame != 0 && XGetWindowAttributes(display, frame, &attributes) != 0) {
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(display, frame, root, 0, 0, &x, &y, &child);
            const int width = attributes.width, height = attributes.height;
            XImage* image = XGetImage(display, root, x, y, static_cast<unsigned>(width),
                                      static_cast<unsigned>(height), AllPlanes, ZPixmap);
            if (image != nullptr) {
                // The canvas under the caption and the tab strip, above the status strip.
                const int top = height * 95 / 1200, bottom = height - height * 30 / 1200, middle = (top + bottom) / 2;
                const int quarters[4][4] = {{0, top, width / 2, middle - top},
                                            {width / 2, top, width - width / 2, middle - top},
                                            {0, middle, width / 2, bottom - middle},
                                            {width / 2, middle, width - width / 2, bottom - middle}};
                int slices = 0, volumes = 0;
                for (int q = 0; q < 4; ++q) {
                    const Shown shown =
                        WhatShows(image, quarters[q][0], quarters[q][1], quarters[q][2], quarters[q][3]);
                    slice[q] = slice[q] || shown == Shown::Slice;
                    volume[q] = volume[q] || shown == Shown::Volume;
                    slices += slice[q] ? 1 : 0;
                    volumes += volume[q] && !slice[q] ? 1 : 0;
                }
                XDestroyImage(image);
                if (slices == 3 && times.planeViews < 0)
                    times.planeViews = at;
                if (slices == 3 && volumes == 1) {
                    times.fourViews = at;
                    XCloseDisplay(display);
                    XSetErrorHandler(previousHandler);
                    return true;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);
    XSetErrorHandler(previousHandler);
    error = "the four views were not drawn in time";
    return false;
}

} // namespace ViewWatch
