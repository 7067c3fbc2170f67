#pragma once

#include "FcLib/Data/ImageDataInfo.h"

namespace FcLib {

class ParameterFrameImage;
class ParameterRoot;

// Gives every text frame of the document the information of the images it describes: those of the
// image frame it lies in, else all the document's. Where the images disagree, a field takes its
// fallback ("Multiple Doctors", an invalid date, infinity, ...). GUI thread only.
void FillTextFramesFromImages(ParameterRoot& root);
// A fresh information merged from every image frame below the node, the node itself last.
void MergeImageInformation(ImageDataInfo& merged, const ParameterRoot& root);
void MergeImageInformation(ImageDataInfo& merged, const ParameterFrameImage& frame);
// Merges the first image of the frame, unless the frame has none, holds an embedded image or its file
// is gone; `seen` tells whether an image was merged before.
void MergeImageFrame(const ParameterFrameImage& frame, ImageDataInfo& merged, bool& seen);

} // namespace FcLib
