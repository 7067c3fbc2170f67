#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class IVolumeFilter;
class TiXmlElement;
class vtkImageData;

// What the 3D view renders a volume with, and how it is kept in the volume context: a rendering model
// hands out its transfer-function points and shading values, the volume filters it wants the volume to
// go through, and stores itself as a Model element of the R3DModels element. GUI thread.
namespace R3D {

// {scalar value, H, S, V}, H, S and V in 0 .. 1.
using ColorPoints = std::vector<std::array<double, 4>>;
// {x, opacity}: x a scalar value or a gradient magnitude.
using OpacityPoints = std::vector<std::array<double, 2>>;

class IModel {
public:
    virtual ColorPoints GetColorPoints() const = 0;
    virtual OpacityPoints GetOpacityPoints() const = 0;
    virtual OpacityPoints GetGradientOpacityPoints() const = 0;
    // Light values: 0 ambient, 1 diffuse, 2 specular, 4 specular power.
    virtual bool HasLightValue(int index) const = 0;
    virtual double GetLightValue(int index) const = 0;
    virtual int GetModelFlag() const = 0;
    // The stored state, a new element the caller owns; null when it cannot be made.
    virtual std::unique_ptr<TiXmlElement> ToXml() const = 0;
    // Restores the model from an R3DModels element (null: nothing happens).
    virtual void FromXml(const TiXmlElement* models) = 0;
    virtual ~IModel() = default;
};

class IModelUpdater {
public:
    // The main volume filter and the pre-processing one (null for none); both owned by the model.
    virtual IVolumeFilter* GetFilter() = 0;
    virtual IVolumeFilter* GetPreFilter() = 0;
    // The model adapts itself to a newly loaded volume.
    virtual bool AdaptToVolume(vtkImageData* volume, const std::string& text) = 0;
    virtual ~IModelUpdater() = default;
};

// Told of each change of a model: the kind (0 all, 1 thresholds, 2 gradient, 3 opacity) and the
// caller's flag.
class IModelObserver {
public:
    virtual void Notify(int kind, int argument) = 0;
    virtual ~IModelObserver() = default;
};

} // namespace R3D
