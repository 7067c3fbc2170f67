#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>

#include "Common/TarvosInfo.h"
#include "TarvosClient/InfoAccessors.h"

namespace TarvosHelper {

// The description of a 3D analysis: read from getAnalysis3D answers, built for setAnalysis3D and
// createAnalysis3D.
class Analysis3DInfo : public Info {
public:
    // A new request document.
    Analysis3DInfo();
    ~Analysis3DInfo() override;

    TARVOS_PARAMETER(ObjectCreationDate, wxDateTime, "analysis3d", "object_creation_date")
    TARVOS_PARAMETER(Name, wxString, "analysis3d", "name")
    TARVOS_PARAMETER(Comments, wxString, "analysis3d", "comments")
    TARVOS_PARAMETER(Analysis3DXml, wxString, "analysis3d", "analysis3D_xml")
    TARVOS_PARAMETER(ThumbnailPath, wxFileName, "analysis3d", "thumbnail_path")
    TARVOS_PARAMETER(Current, bool, "analysis3d", "current")
};

} // namespace TarvosHelper
