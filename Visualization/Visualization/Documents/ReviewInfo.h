#pragma once

#include <string>

// The review information document of a produced image: a "reviewInfo" element (version 1) whose text
// is the graphic-objects document of the image, compressed with snappy, in Base64 and broken into lines
// of 2048 characters.
namespace ReviewInfo {

std::string Write(const std::string& objectsDocument);
// The graphic-objects document of a review information document; false, the output untouched, when the
// text has no "reviewInfo" element or its payload is not Base64 of a valid snappy stream. The stream's
// declared size is checked against what its bytes can describe before anything is allocated.
bool Read(const std::string& document, std::string& objectsDocument);

// The review information of an image whose columns were put in the other order (its picture mirrored
// left to right) across that many columns: each measure's points and label places, each note's points,
// each overlay's outlines and each grid's layers (Annotation::MirrorOverlayLeftRight) at width - x, so
// that the objects lie on the same anatomy in the mirrored picture. False, the output untouched, when
// the document does not read.
bool MirrorLeftRight(const std::string& document, int width, std::string& mirrored);
// The same across an image of that many rows whose rows were put in the other order (its picture
// mirrored top to bottom): the objects' points, label places and outlines at height - y, the grids'
// layers by Annotation::MirrorOverlayTopBottom.
bool MirrorTopBottom(const std::string& document, int height, std::string& mirrored);
// The same for the grids' layers only, the other objects as they are.
bool MirrorGridsTopBottom(const std::string& document, int height, std::string& mirrored);

} // namespace ReviewInfo
