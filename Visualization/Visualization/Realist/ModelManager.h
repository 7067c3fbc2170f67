#pragma once

#include <memory>
#include <string>
#include <vector>

namespace R3D {

class IController;
class IModel;
class IModelObserver;

// The rendering models of one loaded volume with their controllers (controller i edits model i), the
// current one of them, and the R3DModels element in which the volume context keeps their state. In
// this system it holds the realistic model and its controller. GUI thread.
class ModelManager {
public:
    // The realistic model of the profile text, with `parent` (not owned, may be null) told of its
    // changes. Exceptions of the construction leave by the constructor.
    ModelManager(const std::string& profileText, IModelObserver* parent);
    ~ModelManager();
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    std::shared_ptr<IModel> GetCurrentModel() const;
    std::shared_ptr<IController> GetCurrentController() const;

    // The R3DModels element in TinyXML's stream form: one Model element per model that can store itself.
    std::string ToXml() const;
    // Hands the first element of the text (of any name) to every model; a text that does not read
    // changes nothing.
    void FromXml(const std::string& text);

private:
    std::vector<std::shared_ptr<IModel>> m_Models;
    std::vector<std::shared_ptr<IController>> m_Controllers;
    int m_Current = -1;
};

} // namespace R3D
