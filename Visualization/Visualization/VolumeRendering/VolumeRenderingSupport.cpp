/*
 * Tells what a window's OpenGL context can do for volume rendering, and gives an answer even when
 * the context cannot be asked yet. Each static question about a window goes to the installed
 * service if there is one and otherwise to a single shared ToolkitSupport, which asks the mapper
 * or the context. The software question searches the toolkit's capability report, taken from the
 * window itself or, before its context is ready, from a short-lived off-screen window.
 */
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include "Visualization/Context/VisualizationServices.h"

#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkNew.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkTextureObject.h>
#include <vtkVolumeMapper.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Visualization {
namespace {

// The window's own context can be asked: it is current and the toolkit has set it up (a window that
// draws into a context of the window toolkit's may call itself current before its first frame).
bool CanAskContext(vtkOpenGLRenderWindow* context) {
    return context != nullptr && context->IsCurrent() && context->GetNeverRendered() == 0;
}

class ToolkitSupport : public VolumeRenderingSupport {
public:
    bool IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                           vtkVolumeProperty* property) override {
        // The 3D-texture mapper is a GPU ray-cast mapper too.
        auto* gpu = vtkGPUVolumeRayCastMapper::SafeDownCast(mapper);
        // SafeDownCast yields null for a null pointer as well as for a wrong type, so this test
        // covers both before the mapper is used.
        if (gpu == nullptr || vtkOpenGLRenderWindow::SafeDownCast(window) == nullptr)
            return false;
        return gpu->IsRenderSupported(window, property) != 0;
    }

    bool IsTextureSizeSupported(vtkRenderWindow* window, const int size[3], int /*components*/) override {
        auto* context = vtkOpenGLRenderWindow::SafeDownCast(window);
        if (!CanAskContext(context))
            return true;
        const int largest = vtkTextureObject::GetMaximumTextureSize3D(context);
        // A limit of zero or less is no usable figure, so the size passes, as it does when the
        // context cannot be asked.
        if (largest <= 0)
            return true;
        // The limit holds for each axis alone: with a largest side of 2048, 512 x 512 x 2048 fits
        // and 512 x 512 x 2049 does not.
        return size[0] <= largest && size[1] <= largest && size[2] <= largest;
    }
};

// The renderer of a small off-screen window of the display: what the process's windows will get.
bool DisplayRendersInSoftware() {
    vtkNew<vtkRenderWindow> probe;
    probe->SetOffScreenRendering(1);
    probe->SetSize(1, 1);
    probe->Render();
    // The report needs a live context, so it is read after Render has made one and before Finalize
    // releases it.
    const bool software =
        vtkOpenGLRenderWindow::SafeDownCast(probe) != nullptr &&
        VolumeRenderingSupport::NamesSoftwareRasterizer(probe->ReportCapabilities());
    probe->Finalize();
    return software;
}

} // namespace

VolumeRenderingSupport::~VolumeRenderingSupport() = default;

bool VolumeRenderingSupport::RendersInSoftware(vtkRenderWindow* window) {
    auto* context = vtkOpenGLRenderWindow::SafeDownCast(window);
    if (context == nullptr)
        return false;
    if (CanAskContext(context))
        return NamesSoftwareRasterizer(context->ReportCapabilities());
    // The static is initialised when control first gets here, so a process whose windows can all
    // be asked never opens the probe window.
    static const bool display = DisplayRendersInSoftware();
    return display;
}

bool VolumeRenderingSupport::NamesSoftwareRasterizer(const std::string& capabilities) {
    std::istringstream lines(capabilities);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("OpenGL renderer string:") == std::string::npos)
            continue;
        // The names below are in lower case, so the line is lowered before the search. The
        // unsigned char parameter matters: tolower is undefined for the negative values a plain
        // char may hold.
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
            if (line.find(name) != std::string::npos)
                return true;
        // The first renderer line decides; later lines are not read.
        return false;
    }
    return false;
}

bool VolumeRenderingSupport::SoftwareRendering(vtkRenderWindow* window) {
    // The reference below may point to the object this handle gives access to, so the handle stays
    // a local until the call has returned.
    const auto installed = Services::RenderingSupport().Acquire();
    VolumeRenderingSupport& support = installed ? *installed.Get() : Toolkit();
    return support.RendersInSoftware(window);
}

VolumeRenderingSupport& VolumeRenderingSupport::Toolkit() {
    static ToolkitSupport support;
    return support;
}

bool VolumeRenderingSupport::RenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                                             vtkVolumeProperty* property) {
    const auto installed = Services::RenderingSupport().Acquire();
    VolumeRenderingSupport& support = installed ? *installed.Get() : Toolkit();
    return support.IsRenderSupported(mapper, window, property);
}

bool VolumeRenderingSupport::TextureSizeSupported(vtkRenderWindow* window, const int size[3],
                                                  int components) {
    const auto installed = Services::RenderingSupport().Acquire();
    VolumeRenderingSupport& support = installed ? *installed.Get() : Toolkit();
    return support.IsTextureSizeSupported(window, size, components);
}

} // namespace Visualization
