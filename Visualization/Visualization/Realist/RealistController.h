#pragma once

#include "Visualization/Realist/R3DContainers.h"

#include <array>
#include <string>
#include <vector>

namespace R3D {

class RealistModel;

// The editing handle of a rendering model, as the model manager hands it out. Users reach the realistic
// operations by a checked down-cast to RealistController. GUI thread.
class IController {
public:
    virtual void Reset(bool flag) = 0;
    virtual ~IController() = default;
};

// The realistic model's controller. Thresholds and limits are fractions of the 0 .. 4096 scale; colours
// are H in degrees, S, V and opacity in percent; a class type is an anatomic class code 1 .. 6. The
// notifying operations end with the model's Notify (kind 0 for Reset and Update, 1 thresholds, 2
// gradient, 3 opacity) with the caller's flag.
class RealistController : public IController {
public:
    virtual double GetLowThreshold() const = 0;
    virtual void SetLowThreshold(double value, bool flag) = 0;
    virtual double GetHighThreshold() const = 0;
    virtual void SetHighThreshold(double value, bool flag) = 0;
    virtual double GetGradient() const = 0;
    virtual void SetGradient(double value, bool flag) = 0;
    virtual double GetOpacity() const = 0;
    virtual void SetOpacity(double value, bool flag) = 0;
    // The four values stay as they are for an invalid type.
    virtual void GetClassColor(int type, std::array<double, 4>& hsva) const = 0;
    // False for an invalid type or without a class function.
    virtual bool SetClassColor(int type, const std::array<double, 4>& hsva) = 0;
    // -1 and -1 for an invalid type.
    virtual void GetClassLimits(int type, double& low, double& high) const = 0;
    // 0, or 6 for an invalid type (nothing changed).
    virtual int SetClassLimits(int type, double low, double high) = 0;
    // All limits from the classes' Min and Max; R3D::Exception for a vector the class function refuses.
    virtual void SetClasses(const std::vector<Container::AnatomicClass>& classes) = 0;
    virtual void Update() = 0;
    virtual std::vector<int> GetClassTypes() const = 0;
    virtual std::string GetColorSetName() const = 0;
    virtual std::string GetColorSetId() const = 0;
    virtual void SetColorSetId(const std::string& id) = 0;
    virtual void SetColorSetName(const std::string& name) = 0;
    virtual void SetLightParameters(const Container::LightParameters& light) = 0;
    virtual Container::LightParameters GetLightParameters() const = 0;
};

class RealistControllerImpl : public RealistController {
public:
    // The model is not owned and outlives the controller.
    explicit RealistControllerImpl(RealistModel& model);

    void Reset(bool flag) override;
    double GetLowThreshold() const override;
    void SetLowThreshold(double value, bool flag) override;
    double GetHighThreshold() const override;
    void SetHighThreshold(double value, bool flag) override;
    double GetGradient() const override;
    void SetGradient(double value, bool flag) override;
    double GetOpacity() const override;
    void SetOpacity(double value, bool flag) override;
    void GetClassColor(int type, std::array<double, 4>& hsva) const override;
    bool SetClassColor(int type, const std::array<double, 4>& hsva) override;
    void GetClassLimits(int type, double& low, double& high) const override;
    int SetClassLimits(int type, double low, double high) override;
    void SetClasses(const std::vector<Container::AnatomicClass>& classes) override;
    void Update() override;
    std::vector<int> GetClassTypes() const override;
    std::string GetColorSetName() const override;
    std::string GetColorSetId() const override;
    void SetColorSetId(const std::string& id) override;
    void SetColorSetName(const std::string& name) override;
    void SetLightParameters(const Container::LightParameters& light) override;
    Container::LightParameters GetLightParameters() const override;

private:
    double NormalisedLimit(int limit, double without) const;

    RealistModel& m_Model;
};

} // namespace R3D
