#pragma once

#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include <string>

namespace VisuWx {

// What the graphics contexts of the program's 3D views can do, as the toolkit answers, except whether the
// display renders in software: that is read from the display of the window toolkit's OpenGL canvases,
// without a window or context of its own, where the driver tells its renderer so (Mesa's renderer
// query); elsewhere the toolkit's answer serves, its one-off off-screen window included. Start-up
// installs one (Visualization::Services::RenderingSupport()). GUI thread only.
class WxRenderingSupport : public Visualization::VolumeRenderingSupport {
public:
    bool IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window, vtkVolumeProperty* property) override;
    bool IsTextureSizeSupported(vtkRenderWindow* window, const int size[3], int components) override;
    bool RendersInSoftware(vtkRenderWindow* window) override;

    // The renderer of the display's first screen as its driver names it; empty when the driver does not
    // answer without a context (or there is no display). The first call loads the display's OpenGL
    // driver, which the first canvas's context would load otherwise: the viewer asks while its series
    // loads, before any view is made.
    static std::string DisplayRenderer();

    // Whether the X server the environment names (DISPLAY) takes a connection, asked before the window
    // toolkit starts, which cannot start without one. Any thread.
    static bool DisplayAnswers();

    // Called by a program's main before the window toolkit starts, before any thread of the program reads
    // the environment: asks Mesa's software rasterizer for shaders compiled without LLVM's optimisation
    // passes (GALLIVM_PERF "nopt"), unless the environment names a choice of its own. That rasterizer
    // compiles the shader variants of each view's context anew at the view's first frames (most of the
    // time of the four views' first frames), which the user waits for; the views' shaders (images on a
    // quad, lines, text, the frame's blit to the window) draw the same pixels and no slower for it. Other
    // drivers do not read it.
    static void PrepareSoftwareRasterizer();
};

} // namespace VisuWx
