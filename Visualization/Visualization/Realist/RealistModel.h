#pragma once

#include "Visualization/Realist/BasicModel.h"

#include <memory>
#include <string>

class RealistParameters;

namespace R3D {

class IController;
class VolumeAnisotropicFilter;

// The realistic look: anatomic classes with their own colours and opacities along the intensity axis,
// a gradient opacity that brings out surfaces, and shading values, all held by its parameters. Its
// volume filters are the normaliser to 12 bits (pre-filter) and the anisotropic smoothing; it is kept
// in the volume context as a rendering-preset document (a Model named "Realist", version "2.0").
class RealistModel : public BasicModel {
public:
    // The profile text: the scanner-profile document of the volume's device, possibly followed by
    // colour-set documents (the last one is the model's default set).
    RealistModel(const std::string& profileText, IModelObserver* parent);
    ~RealistModel() override;

    ColorPoints GetColorPoints() const override;
    OpacityPoints GetOpacityPoints() const override;
    OpacityPoints GetGradientOpacityPoints() const override;
    bool HasLightValue(int index) const override;
    double GetLightValue(int index) const override;
    int GetModelFlag() const override;
    std::unique_ptr<TiXmlElement> ToXml() const override;
    // The stored colour set and limits of version 2; the default colour set when there is none or it
    // does not apply. Never throws.
    void FromXml(const TiXmlElement* models) override;

    IVolumeFilter* GetFilter() override;
    bool AdaptToVolume(vtkImageData* volume, const std::string& text) override;

    RealistParameters& GetParameters() { return *m_Params; }
    const RealistParameters& GetParameters() const { return *m_Params; }
    VolumeAnisotropicFilter& GetAnisotropicFilter() { return *m_Filter; }
    const std::string& GetDefaultColorSetText() const { return m_DefaultColorSetText; }

private:
    std::unique_ptr<VolumeAnisotropicFilter> m_Filter;
    std::unique_ptr<RealistParameters> m_Params;
    std::string m_DefaultColorSetText;
};

// A new controller that edits the model (which must outlive it).
std::shared_ptr<IController> CreateRealistController(RealistModel& model);

} // namespace R3D
