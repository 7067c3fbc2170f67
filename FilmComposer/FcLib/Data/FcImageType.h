#pragma once

namespace FcLib {

// The film composer's image-type codes: the key of the image pool, of the image types templates name
// and of every image description. None asks for any image where an image is asked for by type.
using FcImageType = int;

namespace FcImageTypes {
enum : int {
    None = 0,
    IntraOral = 1,
    Pano = 2,
    Ceph = 3,
    Carpus = 4,
    VL = 5,
    Volume3D = 6,
    Axial = 7,
    Coronal = 8,
    Sagittal = 9,
    Curved = 10,
    ObliqueCoronal = 11,
    SC = 12,
    TmjEarLateral = 13,
    TmjEarAP = 14,
    TmjEarAPLeft = 15,
    TmjEarAPRight = 16,
    TmjEarLateralLeft = 17,
    TmjEarLateralRight = 18,
};
} // namespace FcImageTypes

// The name messages give a type ("Intra-oral", "TmjEar AP Left", ...); "undefined" for a code outside
// the table.
const char* GetImageTypeName(FcImageType type);

} // namespace FcLib
