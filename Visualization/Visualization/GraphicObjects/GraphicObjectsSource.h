#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Base/Singleton.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

namespace Visualization {
class IDataImporter;
}

namespace Visualization::GraphicObjects {

// The current graphic-objects document of the process, for code that is not given one, and the
// application's importer lent while objects are built or read (implants and meshes take their part
// records and mesh data from it). Made on first use (an empty document, no importer), destroyed at
// exit. GUI thread only.
class GraphicObjectsSource : public Visualization::NotCopyable,
                             public Visualization::Singleton<GraphicObjectsSource> {
public:
    ~GraphicObjectsSource() override;

    // A copy sharing the held document.
    VisuGraphicObjects GetGraphicObjects() const { return m_Document; }
    void SetGraphicObjects(const VisuGraphicObjects& document);

    // Not owned.
    void SetLoadingContext(Visualization::IDataImporter* importer) { m_Importer = importer; }
    bool HasLoadingContext() const { return m_Importer != nullptr; }
    // Throws Visualization::VisuNullPointerException when none is set.
    Visualization::IDataImporter& GetLoadingContext() const;
    void ClearLoadingContext() { m_Importer = nullptr; }

private:
    friend class Visualization::Singleton<GraphicObjectsSource>;
    GraphicObjectsSource();

    VisuGraphicObjects m_Document;
    Visualization::IDataImporter* m_Importer = nullptr;
};

} // namespace Visualization::GraphicObjects
