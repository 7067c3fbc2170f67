#include "Visualization/VolumeRendering/CVtkExtensions.h"

#include "VisuCore/Diagnostics/Log.h"

#include <vector>

namespace VtkExtensionsAPI {
namespace {

std::vector<CleanupFunction>& Registry() {
    static std::vector<CleanupFunction> functions;
    return functions;
}

} // namespace

CVtkExtensions::CVtkExtensions() = default;

CVtkExtensions::~CVtkExtensions() = default;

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
