#pragma once

#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>

// What the tests of the rendering 3D view share.
namespace View3DTestSupport {

// The view renders through the toolkit's X windows.
inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// Allocations made meanwhile on this thread are not reported as leaks (sanitized builds only): Mesa's
// software rasterizer keeps 112 bytes of state of a second context that renders while the first exists,
// reachable only from its compiled code.
struct [[maybe_unused]] LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#endif
};

// The display of the tests renders in software: the views render on the processor.
class SoftwareRendering : public Visualization::VolumeRenderingSupport {
public:
    bool IsRenderSupported(vtkVolumeMapper*, vtkRenderWindow*, vtkVolumeProperty*) override { return true; }
    bool IsTextureSizeSupported(vtkRenderWindow*, const int[3], int) override { return true; }
    bool RendersInSoftware(vtkRenderWindow*) override { return true; }
};

// Every mapper is supported, on graphics hardware: the view installs the kind it asks for.
class HardwareRendering : public Visualization::VolumeRenderingSupport {
public:
    bool IsRenderSupported(vtkVolumeMapper*, vtkRenderWindow*, vtkVolumeProperty*) override { return true; }
    bool IsTextureSizeSupported(vtkRenderWindow*, const int[3], int) override { return true; }
    bool RendersInSoftware(vtkRenderWindow*) override { return false; }
};

} // namespace View3DTestSupport
