#pragma once

#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/Implant.h"

namespace Visualization::GraphicObjects {

// The implants of a document. Its element is "Implants" (version 1.5) with a "Global" child holding the
// visibility, then one "Implant" element per implant; reading needs the importer lent
// (GraphicObjectsSource), without which every implant is left out. GUI thread only.
class ImplantCollection : public GraphicObjectCollectionOf<Implant, GraphicObjectKind::Implant> {
public:
    ImplantCollection();
    explicit ImplantCollection(const GraphicObjectCollection& documentCollection);
    ImplantCollection(const ImplantCollection& other);
    ImplantCollection& operator=(const ImplantCollection& other);
    ~ImplantCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;
};

} // namespace Visualization::GraphicObjects
