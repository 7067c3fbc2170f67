#pragma once

#include "App/Gallery/DicomInfo.h"

#include <map>
#include <string>

class wxBitmap;

// The steps by which a thumbnail's frame is shown as the user should see it: mirrored to the view
// orientation of the preferences (the image's own laterality overriding it for lateral views) and with
// its stored overlays drawn at the thumbnail's scale. GUI thread.
namespace Gallery::Core {

struct FrameFlips {
    bool transpose = false; // never set by the gallery
    bool horizontal = false;
    bool vertical = false;
};

// No flip without an orientation for the frame.
FrameFlips ComputeFlips(const DicomInfo& info, int index, bool frontToBack, bool headToFeet, bool leftToRight,
                        bool buccalToLingual);
// 0 no side recorded (or no orientation for the frame), 1 buccal, 2 lingual.
int GetAcquisitionSide(const DicomInfo& info, int index);
// The cheek's side (1 left, 2 right) of a stored arch cross-section that states its directions; 0 for any
// other frame, which keeps the acquisition side.
int StoredCheekSide(const DicomInfo& info, int index);
// Whether the frame was stored bottom row first (by earlier builds), by the viewer's one rule under
// the four flags; false without an orientation for the frame.
bool StoredBottomRowFirst(const DicomInfo& info, int index, bool frontToBack, bool headToFeet, bool leftToRight,
                          bool buccalToLingual);
// Always makes a new bitmap, so the result never shares the stored frame's pixels.
void MirrorBitmap(wxBitmap& bitmap, bool horizontally, bool vertically);
// The overlay drawing code of a mirroring: 2 none, 3 horizontal, 0 vertical, 1 both.
int FlipsToDrawingMode(bool horizontally, bool vertically);
// The text stored under the frame number, empty without one.
std::string GetFrameOverlay(int index, const std::map<std::string, std::string>& overlays);
// The scale at which an image of columns x rows is drawn at the thumbnail's size; 0 without a size.
double OverlayScale(int thumbnailWidth, int thumbnailHeight, int columns, int rows);
bool DrawOverlays(wxBitmap& bitmap, const std::string& text, int thumbnailWidth, int thumbnailHeight, int columns,
                  int rows, double spacingX, double spacingY, int code);

} // namespace Gallery::Core
