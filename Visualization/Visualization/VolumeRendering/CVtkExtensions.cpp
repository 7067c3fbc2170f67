#include "Visualization/VolumeRendering/CVtkExtensions.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/VolumeRendering/VolumeRenderingFactory.h"
#include "Visualization/VolumeRendering/vtkWorkaroundsFactory.h"

#include <vtkObjectFactory.h>

#include <mutex>
#include <vector>

namespace VtkExtensionsAPI {
namespace {

std::vector<CleanupFunction>& Registry() {
    static std::vector<CleanupFunction> functions;
    return functions;
}

// The toolkit's own answer to a request for a GPU ray-cast mapper, from its OpenGL volume module.
constexpr const char* ToolkitGpuMapper = "vtkOpenGLGPUVolumeRayCastMapper";

// Guards the count of live objects and the switches of the toolkit's factory list, which has no lock.
std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

int& LiveExtensions() {
    static int count = 0;
    return count;
}

// The factories are registered with the first extensions object and stay in the toolkit's list (which
// keeps the only reference) until the toolkit releases its factories at exit; later objects only
// switch the overrides on again.
void RegisterFactoriesOnce() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    VolumeRenderingFactory* volumeRendering = VolumeRenderingFactory::New();
    vtkObjectFactory::RegisterFactory(volumeRendering);
    volumeRendering->Delete();
    vtkWorkaroundsFactory* workarounds = vtkWorkaroundsFactory::New();
    vtkObjectFactory::RegisterFactory(workarounds);
    workarounds->Delete();
}

// The toolkit asks its factories in the order of registration and the OpenGL module's registered
// first: its answer is switched off while ours is on.
void SwitchOverrides(bool ours) {
    vtkObjectFactory::SetAllEnableFlags(ours ? 0 : 1, VolumeRenderingFactory::GpuClassName, ToolkitGpuMapper);
    vtkObjectFactory::SetAllEnableFlags(ours ? 1 : 0, VolumeRenderingFactory::GpuClassName,
                                        VolumeRenderingFactory::GpuOverrideName);
    vtkObjectFactory::SetAllEnableFlags(ours ? 1 : 0, VolumeRenderingFactory::TextureClassName,
                                        VolumeRenderingFactory::TextureOverrideName);
}

} // namespace

CVtkExtensions::CVtkExtensions() {
    const std::lock_guard<std::mutex> guard(FactoryLock());
    if (LiveExtensions()++ == 0) {
        RegisterFactoriesOnce();
        SwitchOverrides(true);
    }
}

CVtkExtensions::~CVtkExtensions() {
    const std::lock_guard<std::mutex> guard(FactoryLock());
    if (--LiveExtensions() == 0)
        SwitchOverrides(false);
}

void RegisterCleanupFunction(CleanupFunction function) {
    if (function != nullptr)
        Registry().push_back(function);
}

void RunCleanupFunctions() {
    // Taken out first: a function may register itself again for the next run.
    std::vector<CleanupFunction> functions;
    functions.swap(Registry());
    for (CleanupFunction function : functions) {
        try {
            function();
        } catch (...) {
            // A failing clean-up leaves its cache as it is; the others still run.
            Visualization::LogCaughtException("VtkExtensionsAPI::RunCleanupFunctions");
        }
    }
}

} // namespace VtkExtensionsAPI
