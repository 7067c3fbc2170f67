#pragma once

#include "Visualization/Realist/IModel.h"

#include <map>
#include <memory>
#include <string>

namespace R3D {

// The common part of the rendering models: a name and version under which the model finds its stored
// element, the parent observer its change notifications go on to, and the pre-processing filter.
class BasicModel : public IModel, public IModelUpdater, public IModelObserver {
public:
    // The parent is not owned and may be null.
    BasicModel(const std::string& name, int version, IModelObserver* parent);
    ~BasicModel() override;

    void Notify(int kind, int argument) override;
    IVolumeFilter* GetPreFilter() override;

    const std::string& GetName() const { return m_Name; }
    int GetVersion() const { return m_Version; }

    // The children named "Model" whose name is `name` exactly, under their integer version (a leading
    // integer: "2.0" is 2); a later child of the same version replaces an earlier one.
    static std::map<int, const TiXmlElement*> FindModelElements(const TiXmlElement& element,
                                                                const std::string& name);

protected:
    void SetPreFilter(std::unique_ptr<IVolumeFilter> filter);

private:
    IModelObserver* m_Parent;
    std::unique_ptr<IVolumeFilter> m_PreFilter;
    std::string m_Name;
    int m_Version;
};

} // namespace R3D
