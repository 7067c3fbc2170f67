#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Annotation/Containers/ObjectContainerTemplate.h"

class TiXmlElement;

namespace Annotation {

class GraphicObjectContainerSorted;

// The annotation overlay of one 2D image, as the gallery and the film composer hold it: the layers
// read from the image's overlay XML under their own ids, and the generated decoration layers under
// fixed keys that the film composer knows: -2 a horizontal ruler without labels, -3 a horizontal
// ruler labelled in "mm", -4 a vertical ruler ("RULER " and the key), -5 the four orientation labels
// ("Orientations"), -6 the frame number ("Frame number"); all of them treatment-free. A generated
// layer's own id is one above the largest id held when it was made (from -999 up).
//
// Complete when constructed; it owns its layers and a copy of the source element. Layer sets it hands
// out point into it and must not outlive it. One thread at a time.
class OverlayLayers {
public:
    // The layers of the source element (whose Layer children hold them, as a Layers element does;
    // null for none), the orientation labels by side (0 left, 1 right, 2 bottom, 3 top) and whether
    // the three rulers are wanted. Without four labels, the texts of a layer of id 0 at the four label
    // places supply them. Empty layers, and layers whose id is taken already, are dropped; a layer
    // without a name is named "Draws #" and its id.
    OverlayLayers(const TiXmlElement* source, const std::map<int, std::string>& labels, const bool& rulers);
    OverlayLayers(const TiXmlElement* source, const bool& rulers);
    explicit OverlayLayers(const bool& rulers);
    // Fresh layers read again from the other's source element, never shared ones.
    OverlayLayers(const OverlayLayers& other);
    OverlayLayers& operator=(const OverlayLayers&) = delete;
    virtual ~OverlayLayers();

    // Key and name of every layer, in key order; false, with the map untouched, when there is none.
    bool GetLayerNames(std::map<int, std::string>& names) const;
    // The layers under the keys (ascending) that are treatment-free (mode 0) or not (mode 1), in a set
    // that does not own them; an empty set for any other mode.
    LayerSet GetLayers(const int& mode, const std::set<int>& keys) const;
    std::map<int, std::string> GetOrientationLabels() const;
    // The number that the frame-number layer shows; -1 clears it. A number of 0 or more asks for the
    // layer, which AddFrameNumberLayer then makes.
    void SetFrameNumber(const int& number);
    int GetFrameNumber() const { return m_FrameNumber; }
    // Makes the frame-number layer under key -6 when a frame number was asked for; false otherwise or
    // when the key is taken.
    bool AddFrameNumberLayer();

private:
    // The labels are complete as said; when they are not, the source's layer of id 0 may complete them.
    void Build(const TiXmlElement* source, const std::map<int, std::string>& labels, const bool& labelsComplete,
               const bool& rulers);
    void TakeLayers(const LayerSet& layers);
    bool ReadOrientationLabels(const LayerSet& layers);
    int NextLayerId() const;
    bool AddRulerLayer(const int& key);
    bool AddOrientationLayer();
    // A new owning, treatment-free layer with the next id.
    std::unique_ptr<GraphicObjectContainerSorted> MakeLayer(const std::string& name) const;
    bool Insert(const int& key, std::unique_ptr<GraphicObjectContainerSorted> layer);

    std::map<int, GraphicObjectContainerSorted*> m_Layers;
    std::map<int, std::string> m_OrientationLabels;
    int m_FrameNumber = -1;
    std::unique_ptr<TiXmlElement> m_SourceXml;
    bool m_LabelsComplete = false;
    bool m_Rulers = false;
    bool m_FrameNumberWanted = false;
};

} // namespace Annotation
