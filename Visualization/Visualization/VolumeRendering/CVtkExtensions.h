#pragma once

namespace VtkExtensionsAPI {

// Switches the library's extensions of the rendering toolkit on for as long as one exists: while any
// lives, the toolkit hands out the library's volume mappers (VolumeRenderingFactory) where it would make
// its own GPU ray-cast mapper, and the library's 3D-texture mapper where one is asked for. The factories
// are registered with the toolkit once, by the first object; when the last object goes the toolkit's
// own GPU mapper serves again. Any thread: the count and the switches are changed under a lock.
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
