#pragma once

#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Xml/ISerializable.h"

#include <vector>

namespace Visualization::Entities {

// An ordered list of poly-data entities (the outlines that travel with a sliced image's overlay).
// Copying the list copies the handles in order.
class VisuPolyDataCollection : public ISerializable {
public:
    VisuPolyDataCollection();
    VisuPolyDataCollection(const VisuPolyDataCollection& other);
    VisuPolyDataCollection& operator=(const VisuPolyDataCollection& other);
    ~VisuPolyDataCollection() override;

    void Add(const VisuPolyData& polyData);
    int GetCount() const;
    // VisuOutOfBoundException for an index outside the list.
    const VisuPolyData& GetItem(int index) const;
    void Clear();

    // <VisuPolyDatas> with one "VisuPolyData" document per entity, in order. Reading replaces the
    // list by the "VisuPolyData" children of the top element that read without error, in order.
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    std::vector<VisuPolyData> m_Items;
};

} // namespace Visualization::Entities
