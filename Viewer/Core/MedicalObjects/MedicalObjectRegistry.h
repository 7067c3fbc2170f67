#pragma once

#include <wx/string.h>

class VeloMedicalObject;

// The process's registry of loaded medical objects, by name, as the core looks objects up in it. The
// program installs its registry (VeloCoreServices.h); without one nothing is registered. GUI thread.
class IMedicalObjectRegistry {
public:
    // The object registered under the name (compared case-sensitively), or null.
    virtual VeloMedicalObject* Find(const wxString& name) = 0;

protected:
    ~IMedicalObjectRegistry() = default;
};

namespace MedicalObjectRegistry {
// The object registered under the name in the installed registry; null when none is, or no registry is
// installed.
VeloMedicalObject* Find(const wxString& name);
} // namespace MedicalObjectRegistry
