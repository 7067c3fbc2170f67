/*
 * Builds the realistic model with its controller and carries the models' state to and from XML
 * text. The two lists share one index, so code that adds to one must add to the other in the same
 * place.
 */
#include "Visualization/Realist/ModelManager.h"

#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Realist/RealistModel.h"
#include "Visualization/Realist/RealistXmlText.h"

#include <tinyxml.h>

namespace R3D {

ModelManager::ModelManager(const std::string& profileText, IModelObserver* parent) {
    auto model = std::make_shared<RealistModel>(profileText, parent);
    m_Models.push_back(model);
    m_Controllers.push_back(CreateRealistController(*model));
    m_Current = 0;
}

ModelManager::~ModelManager() {
    // The controllers edit the models: they go first.
    m_Controllers.clear();
    m_Models.clear();
}

std::shared_ptr<IModel> ModelManager::GetCurrentModel() const {
    // at() throws std::out_of_range for an index outside the list.
    return m_Models.at(static_cast<size_t>(m_Current));
}

std::shared_ptr<IController> ModelManager::GetCurrentController() const {
    return m_Controllers.at(static_cast<size_t>(m_Current));
}

std::string ModelManager::ToXml() const {
    TiXmlElement models(Container::ModelsElementName());
    // A model that answers null is left out; LinkEndChild takes over the element, hence the
    // release.
    for (const auto& model : m_Models)
        if (std::unique_ptr<TiXmlElement> element = model->ToXml())
            models.LinkEndChild(element.release());
    return PrintXmlCompact(models);
}

void ModelManager::FromXml(const std::string& text) {
    TiXmlDocument document;
    if (!ParseXmlText(text, document, TIXML_ENCODING_UNKNOWN))
        return;
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return;
    // The root belongs to the local document, so a model can use it only during this call.
    for (const auto& model : m_Models)
        model->FromXml(root);
}

} // namespace R3D
