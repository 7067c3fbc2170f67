#pragma once

#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/SlicingImage.h"
#include "Visualization/CutPlanes/SlicingInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Slicing {

// The annotation layers of a sliced image as XML text, with the object outlines that go with them.
class Overlay {
public:
    std::string GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    Visualization::Entities::VisuPolyDataCollection& GetPolyData() { return m_PolyData; }
    const Visualization::Entities::VisuPolyDataCollection& GetPolyData() const { return m_PolyData; }

private:
    std::string m_Text;
    Visualization::Entities::VisuPolyDataCollection m_PolyData;
};

// One sliced image: its description, its pixels and its overlay; always shared. The facade reads it
// as the cut planes' sliced image.
class SlicingData : public ILayoutCutPlanes::SlicedImage, public Visualization::NotCopyable {
public:
    // The description's fields in the facade's order; the image number is the label moved by the
    // implant index in implant mode, else the series or view number.
    Description GetDescription() const override;
    // The pixels of the kept region, grey levels at the volume's bit depth.
    bool Render(NxImage& image) override;
    std::string GetAnnotationDocument() const override { return m_Overlay.GetText(); }
    // The graphic-objects document (set tag 1) of what is drawn on the image: when asked, copies of the
    // shown measures and notes of the current document drawn at the image's place in its view and not
    // off its slice (SetObjectsOffTheImage), moved into the image; then an overlay with the image's layers and outlines, and a grid when its layers hold
    // scales.
    std::string GetObjectsDocument(bool withMeasuresAndNotes) const override;
    // The ids of the objects the image's view does not show on the image's slice (a measure of another
    // slice of the view), which its document leaves out.
    void SetObjectsOffTheImage(std::vector<int> ids) { m_OffTheImage = std::move(ids); }
    // The significant bits of the loaded volume's samples, which grey pixels are clamped to.
    void SetVolumeBits(unsigned bits) { m_VolumeBits = bits; }

    SlicingInfo& GetInfo() { return m_Info; }
    const SlicingInfo& GetInfo() const { return m_Info; }
    Image& GetImage() { return m_Image; }
    const Image& GetImage() const { return m_Image; }
    Overlay& GetOverlay() { return m_Overlay; }
    const Overlay& GetOverlay() const { return m_Overlay; }

private:
    SlicingInfo m_Info;
    Image m_Image;
    Overlay m_Overlay;
    unsigned m_VolumeBits = 16;
    std::vector<int> m_OffTheImage;
};

using SlicingDataPtr = std::shared_ptr<SlicingData>;

// Stores the running number as the image's label and writes it into the text object of the overlay's
// first layer ("index"). The label text is best effort: an overlay that cannot be read or has no such
// text keeps its text byte for byte.
void SetSliceLabel(SlicingData& data, int number);

} // namespace Slicing
