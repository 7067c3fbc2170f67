#pragma once

namespace VtkExtensionsAPI {

// Switches the library's extensions of the rendering toolkit on for as long as one exists. The object
// factories of the library's own volume mappers register here once those mappers exist; until then the
// toolkit's own classes serve.
class CVtkExtensions {
public:
    CVtkExtensions();
    CVtkExtensions(const CVtkExtensions&) = delete;
    CVtkExtensions& operator=(const CVtkExtensions&) = delete;
    virtual ~CVtkExtensions();
};

// The clean-up registry: functions that empty the library's static caches, run when the last volume's
// extensions reference goes. A component registers its function once (and again after a run); a null
// function is ignored, a function registered twice runs twice. Not locked: registration and runs happen
// on the GUI thread.
using CleanupFunction = void (*)();
void RegisterCleanupFunction(CleanupFunction function);
// Calls every registered function in registration order, each under a guard that swallows what it
// throws, then empties the registry.
void RunCleanupFunctions();

} // namespace VtkExtensionsAPI
