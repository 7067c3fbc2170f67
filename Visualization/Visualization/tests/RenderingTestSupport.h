#pragma once

#include "Image/NxImage.h"

#include "LoadedLibraries.h"

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <string>

// What the tests that render or capture images share.
namespace RenderingTestSupport {

using Rgb = std::array<int, 3>;

// Software GL needs an X display: without one the toolkit ends the process.
inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// Mesa unloads its driver when the display closes, and the blocks that only the driver's globals still
// pointed to then show as leaks of an unknown module. Kept loaded, the driver keeps them reachable; once
// is enough, as the pin outlives every window.
inline void PinGraphicsDriver() {
    static bool pinned = false;
    if (pinned)
        return;
    pinned = true;
    for (const std::string& library : OrvaneTest::LoadedLibraries())
        if (library.find("_dri.so") != std::string::npos)
            dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The red, green and blue samples of an image's pixel.
inline Rgb PixelAt(const NxImage& image, int x, int y) {
    Rgb rgb{};
    for (int c = 0; c < 3; ++c)
        rgb[c] = image.GetPlane(c)[y * image.GetPitch() + x];
    return rgb;
}

} // namespace RenderingTestSupport
