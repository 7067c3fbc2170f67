#include "VisuWx/WxRenderingSupport.h"

// The rendering toolkit's headers come before any X11 header: X11's macros break them.
#include <vtkOpenGLRenderWindow.h>

#include <wx/utils.h>

#include <GL/glx.h>
#include <GL/glxext.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace VisuWx {

namespace {

std::string QueryDisplayRenderer() {
    Display* display = wxGetX11Display();
    if (display == nullptr)
        return std::string();
    const int screen = DefaultScreen(display);
    const char* extensions = glXQueryExtensionsString(display, screen);
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_query_renderer") == nullptr)
        return std::string();
    const auto query = reinterpret_cast<PFNGLXQUERYRENDERERSTRINGMESAPROC>(
        glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXQueryRendererStringMESA")));
    const char* name = query != nullptr ? query(display, screen, 0, GLX_RENDERER_DEVICE_ID_MESA) : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

} // namespace

bool WxRenderingSupport::IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                                           vtkVolumeProperty* property) {
    return Toolkit().IsRenderSupported(mapper, window, property);
}

bool WxRenderingSupport::IsTextureSizeSupported(vtkRenderWindow* window, const int size[3], int components) {
    return Toolkit().IsTextureSizeSupported(window, size, components);
}

bool WxRenderingSupport::RendersInSoftware(vtkRenderWindow* window) {
    // Every OpenGL window of the program draws through the display's driver.
    const std::string renderer = DisplayRenderer();
    if (renderer.empty() || vtkOpenGLRenderWindow::SafeDownCast(window) == nullptr)
        return Toolkit().RendersInSoftware(window);
    // As the toolkit reports a context's renderer.
    return NamesSoftwareRasterizer("OpenGL renderer string: " + renderer);
}

std::string WxRenderingSupport::DisplayRenderer() {
    // Asked once the toolkit has its display; the driver's answer does not change afterwards.
    static std::optional<std::string> renderer;
    if (!renderer && wxGetX11Display() != nullptr)
        renderer = QueryDisplayRenderer();
    return renderer.value_or(std::string());
}

bool WxRenderingSupport::DisplayAnswers() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

void WxRenderingSupport::PrepareSoftwareRasterizer() {
    setenv("GALLIVM_PERF", "nopt", 0);
}

} // namespace VisuWx
