/*
 * Turns a stored frame into the bitmap the user sees. GetFrameBitmap copies the frame into a
 * bitmap, has ComputeFlips derive the mirroring from the frame's orientation, its side and the
 * view flags, and applies it with MirrorBitmap. Overlays are drawn last, on the mirrored bitmap,
 * with a drawing code made from the same flips, so both steps have to agree. Frame indexes count
 * from 0 and are checked against the list they are used on.
 */
#include "App/Gallery/ThumbnailDisplay.h"

#include "App/Gallery/Thumbnail.h"

#include "Annotation/Burning/BurnOverlayIntoBitmap.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "Common/ImageOrientation.h"
#include "Core/Images/StoredCrossSectionSide.h"
#include "Core/Images/StoredRowOrder.h"
#include "Core/Parameters/VeloParamViewOrientation.h"

#include <wx/bitmap.h>

namespace Gallery::Core {

namespace Geometry = Foundations::Common;

// The side is recorded once for the whole image, but a frame without an orientation still gets 0.
int GetAcquisitionSide(const DicomInfo& info, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= info.orientations.size() || !info.sideKnown)
        return 0;
    return info.buccal ? 1 : 2;
}

FrameFlips ComputeFlips(const DicomInfo& info, int index, bool frontToBack, bool headToFeet, bool leftToRight,
                        bool buccalToLingual) {
    FrameFlips flips;
    if (index < 0 || static_cast<std::size_t>(index) >= info.orientations.size())
        return flips;
    // On a lateral view the frame's own side decides which way it faces, whatever the preference.
    if (info.viewKind == 6 || (info.isEarOrTmj && info.viewKind == 10)) {
        // When the frame counts as neither right nor left, the caller's preference stays in force.
        if (info.IsRight(index))
            leftToRight = false;
        else if (info.IsLeft(index))
            leftToRight = true;
    }
    int side = GetAcquisitionSide(info, index);
    // A cross-section that states its directions says itself on which side it shows the cheek.
    if (const int cheek = StoredCheekSide(info, index))
        side = cheek;
    // The flags do not all map the same way: leftToRight and headToFeet become 0 when true, while
    // frontToBack and buccalToLingual become 1.
    const Geometry::OrientationPreferences preferences = Geometry::MakeOrientationPreferences(
        leftToRight ? 0 : 1, frontToBack ? 1 : 0, headToFeet ? 0 : 1, buccalToLingual ? 1 : 0);
    // The six values are two direction vectors of three components each. The index was checked on
    // entry, so this access is in range.
    const auto& d = info.orientations[static_cast<std::size_t>(index)].values;
    const Geometry::DisplayFlips display = Geometry::DisplayFlipsFor(
        {d[0], d[1], d[2]}, {d[3], d[4], d[5]}, side, preferences, Geometry::OriginTop | Geometry::OriginLeft);
    flips.horizontal = display.horizontalFlip != 0;
    flips.vertical = display.verticalFlip != 0;
    return flips;
}

int StoredCheekSide(const DicomInfo& info, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= info.orientations.size())
        return 0;
    // The directions of all frames are handed over along with the index, not just those of the
    // frame asked for.
    std::vector<std::array<double, 6>> directions;
    for (const auto& orientation : info.orientations)
        directions.push_back(orientation.values);
    return VeloCore::StoredCrossSectionSide(info.viewKind == 4, info.patientOrientationRow, index, directions,
                                            info.isLeft, info.isRight);
}

bool StoredBottomRowFirst(const DicomInfo& info, int index, bool frontToBack, bool headToFeet, bool leftToRight,
                          bool buccalToLingual) {
    if (index < 0 || static_cast<std::size_t>(index) >= info.orientations.size())
        return false;
    return VeloCore::StoredBottomRowFirst(info.orientations[static_cast<std::size_t>(index)].values,
                                          GetAcquisitionSide(info, index),
                                          VeloParamViewOrientation(frontToBack, headToFeet, leftToRight, buccalToLingual));
}

// The mirroring is done on a wxImage, so the bitmap is converted and then rebuilt. Both mirrorings
// together make a half turn, whichever comes first. An invalid bitmap is left as it is.
void MirrorBitmap(wxBitmap& bitmap, bool horizontally, bool vertically) {
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    if (horizontally)
        image = image.Mirror(true);
    if (vertically)
        image = image.Mirror(false);
    bitmap = wxBitmap(image);
}

int FlipsToDrawingMode(bool horizontally, bool vertically) {
    if (vertically)
        return horizontally ? 1 : 0;
    return horizontally ? 3 : 2;
}

// Keys are compared as plain decimal text: index 7 finds "7" but not "07".
std::string GetFrameOverlay(int index, const std::map<std::string, std::string>& overlays) {
    const auto found = overlays.find(std::to_string(index));
    return found == overlays.end() ? std::string() : found->second;
}

// The longer side sets the scale, as in Reduce with the aspect kept: 512 columns by 256 rows on a
// 128 by 128 thumbnail give 128 / 512 = 0.25. A square image uses the height. The casts keep the
// division from being cut to a whole number.
double OverlayScale(int thumbnailWidth, int thumbnailHeight, int columns, int rows) {
    if (columns <= 0 || rows <= 0)
        return 0.0;
    return columns > rows ? static_cast<double>(thumbnailWidth) / columns : static_cast<double>(thumbnailHeight) / rows;
}

// Empty text or a scale of 0 returns false before anything is drawn, so a frame without overlays
// keeps its bitmap unchanged.
bool DrawOverlays(wxBitmap& bitmap, const std::string& text, int thumbnailWidth, int thumbnailHeight, int columns,
                  int rows, double spacingX, double spacingY, int code) {
    const double scale = OverlayScale(thumbnailWidth, thumbnailHeight, columns, rows);
    if (text.empty() || scale <= 0.0)
        return false;
    const Annotation::DrawingInfos settings(static_cast<float>(scale), static_cast<float>(scale), columns, rows,
                                            static_cast<float>(spacingX), static_cast<float>(spacingY), 96, 96, code,
                                            nullptr, 3, -1.0f, 0, 0, true);
    return Annotation::BurnOverlayIntoBitmap(bitmap, text, settings, scale);
}

// Works on copies fetched by the locking getters, so the thumbnail's lock is not held during the
// mirroring and drawing, and a loading thread can go on adding frames.
bool Thumbnail::GetFrameBitmap(std::shared_ptr<wxBitmap>& holder, int index, bool showOverlays, bool frontToBack,
                               bool headToFeet, bool leftToRight, bool buccalToLingual) const {
    const std::vector<Frame> frames = GetFrames();
    if (index < 0 || static_cast<std::size_t>(index) >= frames.size())
        return false;
    const Frame& frame = frames[static_cast<std::size_t>(index)];
    // A null or invalid frame becomes an invalid bitmap, and the call still returns true, so a
    // true result alone does not promise a picture.
    auto bitmap = std::make_shared<wxBitmap>(frame && frame->IsOk() ? wxBitmap(*frame) : wxBitmap());
    const DicomInfo info = GetDicomInfo();
    const FrameFlips flips = ComputeFlips(info, index, frontToBack, headToFeet, leftToRight, buccalToLingual);
    MirrorBitmap(*bitmap, flips.horizontal, flips.vertical);
    if (showOverlays) {
        int width = 0, height = 0;
        GetSize(width, height);
        // The overlays count their rows from the bottom of the view they were drawn on. A frame stored
        // bottom row first is turned upright by its vertical flip, which is no mirroring of that view.
        const bool upright = flips.vertical && StoredBottomRowFirst(info, index, frontToBack, headToFeet, leftToRight,
                                                                    buccalToLingual);
        // A frame stored bottom row first with only a vertical flip gets code 2, as if it were not
        // mirrored; any other frame with that flip gets 0.
        DrawOverlays(*bitmap, GetFrameOverlay(index, GetOverlays()), width, height, info.columns, info.rows,
                     info.spacingX, info.spacingY, FlipsToDrawingMode(flips.horizontal, flips.vertical && !upright));
    }
    holder = bitmap;
    return true;
}

} // namespace Gallery::Core
