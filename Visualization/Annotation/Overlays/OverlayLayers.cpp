/*
 * Keeps the layers shown over an image in a map by key: those read from an XML element and those
 * generated for rulers, orientation labels and the frame number. The constructors all go through
 * Build, which reads the source, takes its layers over and then adds rulers and labels. The map
 * owns its layers until the destructor deletes them, and GetLayers only lends pointers to them. A
 * frame number layer needs two later calls, SetFrameNumber with a number from 0 up and then
 * AddFrameNumberLayer.
 */
#include "Annotation/Overlays/OverlayLayers.h"

#include <algorithm>
#include <limits>

#include <tinyxml.h>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Overlays/OverlayDecorations.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"

namespace Annotation {

namespace {
// Keys of m_Layers, not layer ids: a generated layer gets its id from NextLayerId but is found
// under its fixed key. Document layers use their id as key, so one with id -5 would take the place
// of the orientation layer.
enum LayerKey { HorizontalRulerKey = -2, LabelledRulerKey = -3, VerticalRulerKey = -4, OrientationsKey = -5,
                FrameNumberKey = -6 };

// Where the orientation label of each side lies (display units), by side key.
const std::pair<int, int> LabelPlaces[] = {{3, 50}, {98, 50}, {50, 98}, {50, 3}};
} // namespace

OverlayLayers::OverlayLayers(const TiXmlElement* source, const std::map<int, std::string>& labels,
                             const bool& rulers) {
    // Exactly four labels count as complete, and the document is then not searched for others.
    Build(source, labels, labels.size() == 4, rulers);
}

OverlayLayers::OverlayLayers(const TiXmlElement* source, const bool& rulers) { Build(source, {}, false, rulers); }

OverlayLayers::OverlayLayers(const bool& rulers) { Build(nullptr, {}, false, rulers); }

// The other's labels may count four while they were not complete (the document held more texts at the
// label places than four): its flag, not the count, says whether they are, so the copy shows what the
// other shows.
OverlayLayers::OverlayLayers(const OverlayLayers& other) : m_FrameNumber(other.m_FrameNumber) {
    // Reads the other's kept XML again instead of sharing its layers, so each object deletes only
    // its own. The frame number is copied but its layer is not: Build resets the wish for it, and
    // SetFrameNumber must be called again.
    Build(other.m_SourceXml.get(), other.m_OrientationLabels, other.m_LabelsComplete, other.m_Rulers);
}

OverlayLayers::~OverlayLayers() {
    for (auto& entry : m_Layers)
        delete entry.second;
}

void OverlayLayers::Build(const TiXmlElement* source, const std::map<int, std::string>& labels,
                          const bool& labelsComplete, const bool& rulers) {
    if (&labels != &m_OrientationLabels)
        m_OrientationLabels = labels;
    m_LabelsComplete = labelsComplete;
    m_Rulers = rulers;
    m_FrameNumberWanted = false;

    LayerSet read(false);
    if (source != nullptr) {
        // An own copy, independent of the caller's document and kept for the copy constructor.
        // Clone returns the node base class, hence the cast.
        m_SourceXml.reset(static_cast<TiXmlElement*>(source->Clone()));
        // Labels must be read before TakeLayers, which deletes empty and duplicate layers while
        // the set still holds their pointers.
        if (ReadAnnotationLayers(m_SourceXml.get(), read) && !m_LabelsComplete)
            m_LabelsComplete = ReadOrientationLabels(read);
    }
    // Document layers go in before the generated ones, so they keep their key in a clash and
    // NextLayerId can count on from their ids.
    TakeLayers(read);
    if (m_Rulers) {
        AddRulerLayer(HorizontalRulerKey);
        AddRulerLayer(LabelledRulerKey);
        AddRulerLayer(VerticalRulerKey);
    }
    if (m_LabelsComplete)
        AddOrientationLayer();
}

void OverlayLayers::TakeLayers(const LayerSet& layers) {
    for (GraphicObjectContainerSorted* layer : layers.GetObjects()) {
        if (layer == nullptr)
            continue;
        if (layer->Count() == 0) {
            delete layer;
            continue;
        }
        const int key = layer->GetId();
        if (layer->GetName().empty())
            layer->SetName("Draws #" + std::to_string(key));
        // A key already present leaves the map unchanged: the first layer with an id stays, and a
        // later one is deleted because nothing else would own it.
        if (!m_Layers.emplace(key, layer).second)
            delete layer;
    }
}

// Searches the first layer with id 0 for texts lying exactly at the label places. A later text at
// the same place replaces the earlier one, but matched counts both: with five hits the answer is
// false even if all four sides are filled.
bool OverlayLayers::ReadOrientationLabels(const LayerSet& layers) {
    const auto& list = layers.GetObjects();
    const auto found = std::find_if(list.begin(), list.end(), [](const GraphicObjectContainerSorted* layer) {
        return layer != nullptr && layer->GetId() == 0;
    });
    if (found == list.end())
        return false;
    int matched = 0;
    for (const GraphicObjectBase* object : (*found)->GetObjects()) {
        const auto* text = dynamic_cast<const GraphicObjectText*>(object);
        // The cast alone would also let through objects of classes derived from the text class;
        // the type code narrows it to plain texts.
        if (text == nullptr || text->GetType() != GraphicObjectTypeText)
            continue;
        for (int side = 0; side < 4; ++side) {
            if (text->GetX() == LabelPlaces[side].first && text->GetY() == LabelPlaces[side].second) {
                m_OrientationLabels[side] = text->GetValue();
                ++matched;
                break;
            }
        }
    }
    return matched == 4;
}

int OverlayLayers::NextLayerId() const {
    // Without layers the first id is -999; with ids 0 and 5 the next is 6.
    int largest = -1000;
    for (const auto& entry : m_Layers)
        if (entry.second != nullptr)
            largest = std::max(largest, entry.second->GetId());
    // A document may hold a layer of the largest id: the generated ones then share it.
    return largest < std::numeric_limits<int>::max() ? largest + 1 : largest;
}

std::unique_ptr<GraphicObjectContainerSorted> OverlayLayers::MakeLayer(const std::string& name) const {
    auto layer = std::make_unique<GraphicObjectContainerSorted>(NextLayerId());
    layer->SetOwner(true);
    // Puts the generated layers among those that GetLayers returns for mode 0.
    layer->SetTreatmentFree(true);
    layer->SetName(name);
    return layer;
}

bool OverlayLayers::Insert(const int& key, std::unique_ptr<GraphicObjectContainerSorted> layer) {
    // The unique_ptr gives up the layer only after the map has taken it. If the key is in use, it
    // still owns the layer and deletes it on return.
    if (!m_Layers.emplace(key, layer.get()).second)
        return false;
    layer.release();
    return true;
}

bool OverlayLayers::AddRulerLayer(const int& key) {
    auto layer = MakeLayer("RULER " + std::to_string(key));
    bool made = false;
    // The two bottom rulers differ only in their labels. An unknown key leaves made false, and the
    // layer is dropped without reaching the map.
    switch (key) {
    case VerticalRulerKey:
        made = AddRuler(layer.get(), PlacementLeft, false);
        break;
    case LabelledRulerKey:
        made = AddRuler(layer.get(), PlacementBottom, true);
        break;
    case HorizontalRulerKey:
        made = AddRuler(layer.get(), PlacementBottom, false);
        break;
    default:
        break;
    }
    return made && Insert(key, std::move(layer));
}

bool OverlayLayers::AddOrientationLayer() {
    // Four hits in the document may still cover fewer sides, such as two texts at the left place,
    // one at the right and one at the bottom, so the count is checked again.
    if (m_OrientationLabels.size() != 4)
        return false;
    auto layer = MakeLayer("Orientations");
    return AddOrientationLabels(layer.get(), m_OrientationLabels) && Insert(OrientationsKey, std::move(layer));
}

void OverlayLayers::SetFrameNumber(const int& number) {
    // Any negative number is stored as -1 and withdraws the wish. A layer already added is not
    // touched.
    m_FrameNumber = number < 0 ? -1 : number;
    m_FrameNumberWanted = number >= 0;
}

bool OverlayLayers::AddFrameNumberLayer() {
    if (!m_FrameNumberWanted)
        return false;
    auto layer = MakeLayer("Frame number");
    // A second call finds the key taken and answers false, and the first layer stays with its old
    // number.
    return AddFrameNumberText(layer.get(), m_FrameNumber) && Insert(FrameNumberKey, std::move(layer));
}

bool OverlayLayers::GetLayerNames(std::map<int, std::string>& names) const {
    if (m_Layers.empty())
        return false;
    // Replaces earlier contents rather than adding to them; with no layers at all, the caller's
    // map is left as it was.
    names.clear();
    for (const auto& entry : m_Layers)
        if (entry.second != nullptr)
            names[entry.first] = entry.second->GetName();
    return true;
}

// Mode 0 selects the treatment free layers, mode 1 the others, and any other mode gives an empty
// set. Unknown keys are skipped. As a std::set is walked in ascending order, key -6 is added
// before -2. The pointers hold only as long as this object lives.
LayerSet OverlayLayers::GetLayers(const int& mode, const std::set<int>& keys) const {
    LayerSet layers(false);
    if (mode != 0 && mode != 1)
        return layers;
    const bool treatmentFree = mode == 0;
    for (const int key : keys) {
        const auto found = m_Layers.find(key);
        if (found != m_Layers.end() && found->second != nullptr && found->second->IsTreatmentFree() == treatmentFree)
            layers.Add(found->second);
    }
    return layers;
}

std::map<int, std::string> OverlayLayers::GetOrientationLabels() const { return m_OrientationLabels; }

} // namespace Annotation
