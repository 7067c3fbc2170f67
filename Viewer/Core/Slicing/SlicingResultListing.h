#pragma once

#include <wx/string.h>

class VeloParamSlicingResult;

namespace VeloCore::SlicingTool {

// Logs one line per produced image of a slicing result for the tools that watch the program's log:
// "<key text>|<name>|<kind>|<full path>" with the images of the result ("Slice%d" and "Localizer%d",
// kind "XRay3D", in path order), then the secondary-capture companions the data source links to each
// cross section ("Localizer%d_1", "Localizer%d_2", "Slice%d_%d", kind "SC"), a missing one logged as
// an error. Paths are made absolute with "." and ".." resolved, never with environment variables
// expanded. Answers the base name of the last slice image, empty when there is none. GUI thread.
wxString BuildSlicingResultListing(const VeloParamSlicingResult& result, const wxString& keyText);

} // namespace VeloCore::SlicingTool
