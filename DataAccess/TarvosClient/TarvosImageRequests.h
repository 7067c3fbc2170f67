#pragma once

#include <list>

#include <wx/string.h>

#include "TarvosClient/CrossSectionInfo.h"
#include "TarvosClient/ImageInfo.h"
#include "TarvosClient/PresentationStateInfo.h"
#include "TarvosClient/StatusInfo.h"

// The archive server's operations on cross sections, images and the presentation states of a cross
// section's images, in the manner of TarvosRequests.h: own service objects for each call, the answer's
// status returned, outputs written whatever the status unless said otherwise, nothing logged or thrown.
namespace TarvosHelper {

StatusInfo deleteCrossSection(const wxString& crossSectionUID);
StatusInfo getCrossSection(const wxString& crossSectionUID, CrossSectionInfo& crossSectionInfo);
// The cross sections below an analysis.
StatusInfo getCrossSectionUIDList(const wxString& analysisUID, std::list<wxString>& crossSectionUIDs);
// The cross sections linked to this one as its siblings.
StatusInfo getCrossSectionUIDListFromCrossSection(const wxString& crossSectionUID,
                                                  std::list<wxString>& crossSectionUIDs);
// The one sibling cross section. Unless there is exactly one, the status is the empty one (a failure)
// and the output stays as it was.
StatusInfo getCrossSectionUIDFromCrossSection(const wxString& crossSectionUID, wxString& siblingUID);

// Deletes the image with everything the server keeps of it (`completedFlag` "true").
StatusInfo deleteImage(const wxString& imageUID);
// The path of the image's file.
StatusInfo getImage(const wxString& imageUID, wxString& imagePath);
// The images below an analysis.
StatusInfo getImageUIDList(const wxString& analysisUID, std::list<wxString>& imageUIDs);

// Creates the cross section of the volume and links it below `parentUID`. A refused creation is returned
// with the output left as it was; otherwise the status is the link's and the output is the new
// identifier, also when the link was refused.
StatusInfo CreateCrossSectionProcess(const wxString& parentUID, const wxString& volumeUID,
                                     const CrossSectionInfo& crossSectionInfo, wxString& crossSectionUID);
// Stores a snapshot image: makes its thumbnail (ImageThumbnail; an empty thumbnail path when that fails),
// creates the image, gives it a current presentation state with the thumbnail, classifies that state "3D"
// and links the image below `parentUID`. The first refused step's status is returned with the output left
// as it was; after the link, the output is the new image and the status the link's.
StatusInfo createImage(const wxString& parentUID, const ImageInfo& imageInfo, wxString& imageUID);
// Replaces the current presentation state of the cross section's slice image and, when it has them, of its
// two localizer images, by the documents given. The status is the first failure met (a refused call, or the
// empty status for a missing image or an image without a current presentation state), else the last
// replacement's.
StatusInfo setCrossSectionPS(const wxString& crossSectionUID, const PresentationStateInfo& sliceState,
                             const PresentationStateInfo& firstLocalizerState,
                             const PresentationStateInfo& secondLocalizerState);

} // namespace TarvosHelper
