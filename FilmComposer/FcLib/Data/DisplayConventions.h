#pragma once

#include <map>
#include <string>

#include <wx/string.h>

#include "FcLib/Data/ImageOrientation.h"

class NxImage;

namespace FcLib {

class ImageDataInfo;

// The letters shown on the edges of a frame, by edge: 0 left, 1 right, 2 top, 3 bottom. R, L, A, P, H, F
// name the patient's sides (right, left, anterior, posterior, head, feet); a dental quadrant picture
// shows "B" and "L" on its sides.
using OrientationLabels = std::map<int, std::string>;

namespace LabelPositions {
enum : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
}

// Treatment codes: bit 1 flips top and bottom, bit 2 mirrors left and right; the rotation bits 4, 8 and
// 16 are never produced and do nothing.
namespace Treatments {
enum : int { Flip = 1, Mirror = 2 };
}

// The process's display conventions (the user's "General/ViewOrientation" settings): set by the image
// pool at its first construction and again at the start of every print. Reading them before they are
// set throws FCException "Global display conventions not set!". GUI thread only.
void SetGlobalDisplayConventions(bool frontToBack, bool headToFeet, bool leftToRight);
bool AreGlobalDisplayConventionsSet();
bool IsFrontToBack();
bool IsHeadToFeet();
bool IsLeftToRight();
// Throws FCException "Global display conventions not set!" before the first setting.
void CheckGlobalDisplayConventions();

// Whether the picture of the image is mirrored and/or flipped when shown, under the conventions.
int ComputeTreatment(const ImageDataInfo& info, bool frontToBack, bool headToFeet, bool leftToRight);
// The letters of an orientation as it is, without conventions.
OrientationLabels ComputeOrientationLabels(const ImageOrientation& orientation);
// The letters of an orientation as the conventions show it.
OrientationLabels ComputeConventionLabels(const ImageOrientation& orientation, bool frontToBack, bool headToFeet,
                                          bool leftToRight);
// The letters of one frame from its own direction cosines, with the image's treatment applied; none
// when the list holds no entry for the frame.
OrientationLabels FrameOrientationLabels(int frame, const FrameCosinesList& frameCosines, int treatment,
                                         int quadrant, bool legacyQuadrant);
// The treatment of an image oriented by patient orientation letters, from its convention letters.
int TreatmentFromLabels(const OrientationLabels& labels, bool frontToBack, bool headToFeet, bool leftToRight);
// Exchanges the letters the treatment exchanges on the picture (a legacy quadrant image keeps its sides).
void ApplyTreatmentToLabels(OrientationLabels& labels, int treatment, const ImageOrientation& orientation);
// The opposite of one letter or of two letters of different axes ("LF" gives "RH"); false, the output
// untouched, for any other code.
bool OppositeOrientationCode(const std::string& code, std::string& opposite);
// Mirrors and/or flips the picture as the treatment says.
void ApplyTreatmentToImage(NxImage& picture, int treatment);
bool MirrorImage(NxImage& picture, int treatment);

// The log texts of a load: the six direction cosines as whole numbers, and the letters by edge.
wxString FormatOrientationVectors(const ImageOrientation::Cosines& cosines);
wxString FormatOrientationLabels(const OrientationLabels& labels);

} // namespace FcLib
