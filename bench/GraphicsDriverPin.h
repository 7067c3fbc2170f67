#pragma once

// Mesa unloads its GL driver whenever the last display a render window opened closes (a probe window
// of the library's, a benchmark's windows at the program's end), and the blocks that only the driver's
// globals still pointed to then show as leaks of an unknown module in the sanitized build. Pinned once,
// before the benchmark's first window, the driver stays loaded to the end and keeps them reachable.
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

inline void PinGraphicsDriver() {
    static const bool pinned = [] {
        // A window of its own loads the driver, which stays pinned when the window closes its display.
        vtkNew<vtkRenderWindow> window;
        vtkNew<vtkRenderer> renderer;
        window->SetOffScreenRendering(1);
        window->SetSize(8, 8);
        window->AddRenderer(renderer);
        window->Render();
        std::vector<std::string> drivers;
        dl_iterate_phdr(
            [](dl_phdr_info* library, size_t, void* found) {
                if (library->dlpi_name != nullptr && std::strstr(library->dlpi_name, "_dri.so") != nullptr)
                    static_cast<std::vector<std::string>*>(found)->push_back(library->dlpi_name);
                return 0;
            },
            &drivers);
        // Outside the walk, which holds the loader's lock.
        for (const std::string& driver : drivers)
            dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return true;
    }();
    (void)pinned;
}
