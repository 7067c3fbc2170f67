/*
 * Holds the current document and a borrowed importer, which is checked for null on each access by
 * reference.
 */
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"

#include "VisuCore/Base/VisuExceptions.h"

namespace Visualization::GraphicObjects {

GraphicObjectsSource::GraphicObjectsSource() = default;

GraphicObjectsSource::~GraphicObjectsSource() = default;

void GraphicObjectsSource::SetGraphicObjects(const VisuGraphicObjects& document) {
    // A document that compares equal to the held one is not assigned again.
    if (document != m_Document)
        m_Document = document;
}

Visualization::IDataImporter& GraphicObjectsSource::GetLoadingContext() const {
    if (m_Importer == nullptr)
        throw Visualization::VisuNullPointerException();
    return *m_Importer;
}

} // namespace Visualization::GraphicObjects
