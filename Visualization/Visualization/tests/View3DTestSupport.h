#pragma once

#include "Services/ServiceSlot.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Layouts/RenderWindowProvider.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include <vtkGenericRenderWindowInteractor.h>
#include <vtkSmartPointer.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>

// What the tests of the rendering 3D view share.
namespace View3DTestSupport {

// One render window of the kind and its interactor (enabled, as the program's canvases enable theirs:
// only an enabled interactor renders), handed to every view made for a view window; installed for the
// object's life.
template <class Window> class ProvidedWindow : public RenderWindowProvider {
public:
    ProvidedWindow() : m_Installation(Visualization::Services::RenderWindows().Install(this)) {
        interactor->SetRenderWindow(window);
        interactor->Enable();
    }
    bool GetRenderWindow(VisuUtils::WindowHandle, vtkRenderWindow*& renderWindow,
                         vtkRenderWindowInteractor*& provided) override {
        renderWindow = window;
        provided = interactor;
        return true;
    }

    vtkSmartPointer<Window> window = vtkSmartPointer<Window>::New();
    vtkSmartPointer<vtkGenericRenderWindowInteractor> interactor =
        vtkSmartPointer<vtkGenericRenderWindowInteractor>::New();

private:
    Orvane::ServiceToken m_Installation;
};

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
