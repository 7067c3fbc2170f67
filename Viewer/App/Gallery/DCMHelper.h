#pragma once

#include "App/Gallery/DicomInfo.h"
#include "App/Gallery/Thumbnail.h"

#include <memory>
#include <string>

#include <wx/image.h>

namespace Gallery::Core {

// Reads the DICOM information of an image file (on construction) and its frames one at a time, each
// read from the file again so that only one frame is held. Header reads are serialised process-wide
// (one at a time, on loading threads and the GUI thread); frame reads take no lock. Any thread: it
// makes toolkit images only, never bitmaps.
class DCMHelper {
public:
    // Reads the information; a file that fails to be read leaves the defaults (frame count 0).
    explicit DCMHelper(const std::string& path);
    virtual ~DCMHelper() = default;

    // True for a CT or X-ray 3D craniofacial image read whole; another image keeps what was read
    // before its type was known.
    bool ReadInfo();
    const DicomInfo& GetDicomInfo() const { return m_Info; }

    // Frame `index` as an 8-bit image: windowed by the first stored window, else the stored values
    // shifted down; with a reduction, scaled by it (a grey frame that shrinks by whole factors is
    // averaged straight from its windowed samples, to the same pixels). False when the frame cannot be
    // read; the holder then keeps what it had.
    bool GetFrame(int index, std::shared_ptr<wxImage>& holder, Reduce* reduce = nullptr) const;

private:
    std::string m_Path;
    DicomInfo m_Info;
};

} // namespace Gallery::Core
