#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <memory>
#include <string>

class vtkObject;

namespace Visualization {

// Guards a short section of risky work (a 3D rendering, the automatic arch) for as long as it lives.
// A fault inside the section cannot become an exception on this platform: it is logged with the
// section's name and ends the program (Platform's access-violation handling). What can be caught is
// caught: errors the rendering toolkit reports on the watched objects are collected instead of being
// printed, and ThrowOnToolkitError turns them into an exception, which the guarded caller handles like
// the failure of the work itself. Callers check capabilities (such as whether a mapper can render in
// the window) before starting work that would fault without them. Belongs to the thread that made it.
class CrashGuard : public NotCopyable {
public:
    // `section` is a short fixed text ("3D rendering").
    explicit CrashGuard(const char* section);
    ~CrashGuard() override;

    // Collects the errors the toolkit reports on the object from now on until the guard goes. Nothing
    // for null; an object destroyed before the guard is simply no longer watched.
    void Watch(vtkObject* object);
    // The first collected error text; empty when none.
    const std::string& GetToolkitError() const;
    bool HasToolkitError() const;
    // Throws CustomException ("<section>: <error text>") when an error was collected.
    void ThrowOnToolkitError() const;

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization
