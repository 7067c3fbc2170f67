#pragma once

#include "Visualization/Realist/ClassFunction.h"
#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/ScannerProfile.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class vtkImageData;

// The working state of the realistic renderer: the colour set in use (name, identifier, overall
// opacity, gradient, light values, class colours), the scanner profile, three reference levels measured
// on the volume's histogram and the class function built from them, from which the 3D view's colour,
// opacity and gradient-opacity points are computed. Intensities are on the 0 .. 4096 scale.
//
// GUI thread, except the gradient width: the anisotropic filter sets it from the charging thread while
// the view may read the gradient-opacity points, so it is atomic.
class RealistParameters {
public:
    explicit RealistParameters(const std::string& profileText);
    RealistParameters(const RealistParameters&) = delete;
    RealistParameters& operator=(const RealistParameters&) = delete;
    ~RealistParameters();

    // The width of the gradient-opacity transition (its half is read with it).
    void SetGradientWidth(double width);
    double GetGradientWidth() const { return m_GradientWidth.load(); }
    double GetGradientHalfWidth() const { return m_GradientWidth.load() / 2; }

    // Gradient width 0, the range clamped to the reference levels, then the colour set of the text (the
    // built-in default set when it does not read). False without a profile.
    bool Rebuild(const std::string& colorSetText);
    bool ApplyColorSetText(const std::string& colorSetText);
    // The set's scalars, then a new class function from its colours. A set with fewer than six classes
    // or out of type order takes its colours by type, the default set's for the types it lacks.
    bool ApplyColorSet(const R3D::Container::ColorSet& set);
    // The light values, overall opacity, gradient (0 .. 1), identifier and name into `set`; its classes
    // stay.
    void FillColorSet(R3D::Container::ColorSet& set) const;

    // The reference levels from the histogram of a copy of the image halved along each axis, normalised
    // to 12 bits. False for an unsupported scalar type and for a volume the analysis has no answer for;
    // the levels then stay.
    bool AnalyseVolume(vtkImageData* image);
    bool AnalyseAndRebuild(vtkImageData* image, const std::string& colorSetText);

    // All limits at once from the classes' Min and Max (fractions), by type; R3D::Exception from the class
    // function's check. Nothing without a class function.
    void SetClasses(const std::vector<R3D::Container::AnatomicClass>& classes);

    std::vector<std::array<double, 4>> ColorPoints() const;
    std::vector<std::array<double, 2>> OpacityPoints() const;
    std::vector<std::array<double, 2>> GradientOpacityPoints() const;
    static std::vector<int> ClassTypes();

    const ScannerProfile* GetProfile() const { return m_Profile.get(); }
    ClassFunction* GetClassFunction() { return m_Classes.get(); }
    const ClassFunction* GetClassFunction() const { return m_Classes.get(); }
    const std::array<double, 3>& GetReferences() const { return m_References; }
    void SetReferences(const std::array<double, 3>& references) { m_References = references; }

    double GetRangeLow() const { return m_RangeLow; }
    double GetRangeHigh() const { return m_RangeHigh; }
    double GetGradientMax() const { return m_GradientMax; }
    double GetGradientThreshold() const { return m_GradientThreshold; }
    void SetGradientThreshold(double threshold) { m_GradientThreshold = threshold; }
    double GetOpacity() const { return m_Opacity; }
    void SetOpacity(double opacity) { m_Opacity = opacity; }
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    const std::string& GetId() const { return m_Id; }
    void SetId(const std::string& id) { m_Id = id; }
    R3D::Container::LightParameters GetLight() const;
    void SetLight(const R3D::Container::LightParameters& light);

    // Class colours in container units (H in degrees, S, V and opacity in percent); a class index is the
    // type - 1. False for an index outside the class function's colours or without a class function.
    bool GetClassColor(int index, std::array<double, 4>& hsva) const;
    bool SetClassColor(int index, const std::array<double, 4>& hsva);

private:
    std::atomic<double> m_GradientWidth{0.0};
    double m_GradientThreshold = 0.0;
    std::unique_ptr<ScannerProfile> m_Profile;
    std::array<double, 3> m_References{{900, 1200, 3000}};
    double m_RangeLow = 10;
    double m_RangeHigh = 4085;
    double m_GradientMax = 300;
    double m_Opacity = 1.0;
    std::unique_ptr<ClassFunction> m_Classes;
    double m_Ambient = -1;
    double m_Diffuse = -1;
    double m_Specular = -1;
    double m_SuperSpecular = -1;
    std::string m_Name;
    std::string m_Id;
};
