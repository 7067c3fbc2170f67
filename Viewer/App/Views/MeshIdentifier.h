#pragma once

#include <wx/string.h>

// The identifier of the mesh a mesh file holds (its instance's SOP Instance UID), read without the
// mesh's payloads; true when it is not empty. A file that is no readable mesh gives an empty
// identifier. The own DICOM file adapter must be registered. Any thread.
bool ReadMeshIdentifier(const wxString& path, wxString& identifier);
