/*
 * Holds the state of the realistic look and turns it into the point lists used for rendering. A
 * colour set arrives as text or as a struct, its light values, opacity and gradient go into
 * members, and its classes become a ClassFunction built on the scanner profile. Analysing a volume
 * yields new reference levels, which take effect through Rebuild. Outside, colours are in degrees
 * and percent; the class function holds them as fractions. A new colour set replaces the class
 * function, so pointers to it and limits set earlier do not survive.
 */
#include "Visualization/Realist/RealistParameters.h"

#include "Visualization/Realist/HistogramAnalysis.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

#include <vtkImageData.h>
#include <vtkType.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using R3D::Container::AnatomicClass;
using R3D::Container::ColorSet;

constexpr int ClassCount = 6;

// The midpoint sum of exp(-t^2) with step 0.001 below `a`, times the step.
double ErfSum(double a) {
    double sum = 0.0;
    // Samples sit in the middle of each step: for a = 0.002 they are 0.0005 and 0.0015.
    for (double t = 0.0005; t < a; t += 0.001)
        sum += std::exp(-t * t);
    return sum * 0.001;
}

// The error function normalised at 5.
double Erfn(double u) {
    // The sum up to 5 takes about 5000 exponentials, so it is computed once and kept.
    static const double atFive = ErfSum(5.0);
    // Up to 0.0005 the sum has no sample and would be 0 anyway. NaN also gives 0, which
    // GradientOpacityPoints turns into an opacity of one half.
    if (std::isnan(u) || std::fabs(u) <= 0.0005)
        return 0.0;
    // Bounds the loop in ErfSum, which would not end for an infinite argument.
    if (std::fabs(u) >= 5.0)
        return u > 0 ? 1.0 : -1.0;
    // The function is odd, so only the magnitude is summed and the sign is put back afterwards.
    const double s = ErfSum(std::fabs(u)) / atFive;
    return u > 0 ? s : -s;
}

// One class per type 1 .. 6 in type order: the set's first class of each type, the default set's when
// the set lacks it. The class function takes colours by position and limits by type, so a set out of
// that order or short of classes would colour the wrong classes or none.
std::vector<AnatomicClass> ClassesInTypeOrder(const std::vector<AnatomicClass>& classes) {
    const std::vector<AnatomicClass>& defaults = R3D::Container::DefaultColorSet().Classes;
    std::vector<AnatomicClass> ordered;
    for (int type = 1; type <= ClassCount; ++type) {
        auto found = std::find_if(classes.begin(), classes.end(),
                                  [type](const AnatomicClass& c) { return c.Type == type; });
        if (found == classes.end()) {
            // Relies on the default set holding every type from 1 to 6, because the iterator is
            // dereferenced below without another check.
            found = std::find_if(defaults.begin(), defaults.end(),
                                 [type](const AnatomicClass& c) { return c.Type == type; });
        }
        ordered.push_back(*found);
    }
    return ordered;
}

// Every second sample of every second row of every second slice; slices on all cores (the analysis
// runs on the GUI thread as the volume is set up).
template <class T> void CopyHalved(const T* source, const int dims[3], int16_t* target) {
    // Integer division drops the last sample of an odd size: 513 gives 256 samples, the last one
    // read at index 510.
    const int w = dims[0] / 2, h = dims[1] / 2, d = dims[2] / 2;
    // Each slice writes its own range of the target, so the parallel calls need no lock.
    VolumeParallel::For(d, [&](int z, int) {
        for (int y = 0; y < h; ++y) {
            // The 64-bit product keeps the offset from overflowing in volumes of more than 2^31
            // samples.
            const T* row = source + (static_cast<int64_t>(2 * z) * dims[1] + 2 * y) * dims[0];
            int16_t* out = target + (static_cast<int64_t>(z) * h + y) * w;
            for (int x = 0; x < w; ++x) {
                const int64_t v = static_cast<int64_t>(row[2 * x]);
                // Saturates instead of wrapping: an unsigned 40000 becomes 32767, not a negative
                // number.
                out[x] = static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                                  std::numeric_limits<int16_t>::max()));
            }
        }
    });
}

} // namespace

RealistParameters::RealistParameters(const std::string& profileText)
    : m_Profile(std::make_unique<ScannerProfile>(profileText)) {
    // Needs the profile made in the initialiser list; Rebuild does nothing without one.
    Rebuild(R3D::Container::FindColorSetText(profileText));
}

RealistParameters::~RealistParameters() = default;

void RealistParameters::SetGradientWidth(double width) {
    m_GradientWidth.store(width);
}

bool RealistParameters::Rebuild(const std::string& colorSetText) {
    if (m_Profile == nullptr)
        return false;
    // A caller that wants a smoothing width must set it after this call.
    SetGradientWidth(0.0);
    m_Profile->SetReferences(m_References.data());
    // The range starts at half the first reference level: a level of 100 gives 50, and a negative
    // one gives 0.
    m_RangeLow = std::max(m_References[0] / 2, 0.0);
    if (m_RangeHigh > 4096)
        m_RangeHigh = 4096;
    // Replaces a reversed range. A first level of 9000 puts the low end at 4500, above the cap of
    // 4096, so the range becomes 10 to 4086.
    if (m_RangeHigh < m_RangeLow) {
        m_RangeLow = 10;
        m_RangeHigh = 4086;
    }
    ApplyColorSetText(colorSetText);
    return true;
}

bool RealistParameters::ApplyColorSetText(const std::string& colorSetText) {
    ColorSet set;
    // A failed read can leave `set` partly filled, so the whole set is replaced and not just
    // completed.
    if (!R3D::Container::ColorSetFromXml(colorSetText, set))
        set = R3D::Container::DefaultColorSet();
    return ApplyColorSet(set);
}

bool RealistParameters::ApplyColorSet(const ColorSet& set) {
    m_Ambient = set.Light.Ambient;
    m_Diffuse = set.Light.Diffuse;
    m_Specular = set.Light.Specular;
    m_SuperSpecular = set.Light.SuperSpecular;
    m_Opacity = set.Opacity;
    m_GradientThreshold = m_GradientMax * std::clamp(set.Gradient, 0.0, 1.0);
    m_Name = set.Name;
    m_Id = set.Id;

    // The scaling works on a copy because the caller's set keeps degrees and percent. A hue of 180
    // becomes 0.5, as does a saturation of 50.
    ColorSet fractions = set;
    fractions.Classes = ClassesInTypeOrder(set.Classes);
    for (AnatomicClass& c : fractions.Classes) {
        c.H /= 360;
        c.S /= 100;
        c.V /= 100;
        c.Opacity /= 100;
    }
    m_Profile->SetReferences(m_References.data());
    // The new function starts without any limits given earlier through SetClasses, so a caller
    // with its own limits sets them after this.
    m_Classes = std::make_unique<ClassFunction>(*m_Profile, fractions);
    return true;
}

// Leaves the classes of `set` alone; the caller fills them in. The gradient goes back to a
// fraction of its maximum, as ApplyColorSet expects it.
void RealistParameters::FillColorSet(ColorSet& set) const {
    set.Light = GetLight();
    set.Opacity = m_Opacity;
    set.Gradient = m_GradientThreshold / m_GradientMax;
    set.Id = m_Id;
    set.Name = m_Name;
}

// Works on a copy of half the size in each direction. The reference levels change only when the
// histogram analysis succeeds.
bool RealistParameters::AnalyseVolume(vtkImageData* image) {
    if (image == nullptr || image->GetPointData() == nullptr)
        return false;
    const int type = image->GetScalarType();
    if (type != VTK_BIT && type != VTK_CHAR && type != VTK_SHORT && type != VTK_UNSIGNED_SHORT &&
        type != VTK_INT)
        return false;
    int dims[3];
    image->GetDimensions(dims);
    const VolumeDimensions halved{dims[0] / 2, dims[1] / 2, dims[2] / 2};
    // A volume with a single slice halves to a depth of 0 and is refused here.
    if (halved.width <= 0 || halved.height <= 0 || halved.depth <= 0 || image->GetScalarPointer() == nullptr)
        return false;
    CVolumeBuffer copy(halved, 2, 16, true);
    if (copy.GetData() == nullptr)
        return false;
    auto* target = reinterpret_cast<int16_t*>(copy.GetData());
    const int components = image->GetNumberOfScalarComponents();
    // Bit samples are packed and several components are interleaved, so the typed row copy would
    // read the wrong places. These volumes go through VTK's accessor, which is slower, and only
    // component 0 counts.
    if (type == VTK_BIT || components != 1) {
        for (int z = 0; z < halved.depth; ++z)
            for (int y = 0; y < halved.height; ++y)
                for (int x = 0; x < halved.width; ++x)
                    *target++ = static_cast<int16_t>(std::clamp(
                        image->GetScalarComponentAsDouble(2 * x, 2 * y, 2 * z, 0), -32768.0, 32767.0));
    } else {
        void* samples = image->GetScalarPointer();
        switch (type) {
        case VTK_CHAR:
            CopyHalved(static_cast<const char*>(samples), dims, target);
            break;
        case VTK_SHORT:
            CopyHalved(static_cast<const int16_t*>(samples), dims, target);
            break;
        case VTK_UNSIGNED_SHORT:
            CopyHalved(static_cast<const uint16_t*>(samples), dims, target);
            break;
        default:
            CopyHalved(static_cast<const int32_t*>(samples), dims, target);
            break;
        }
    }
    int minimum = 0;
    double scale = 1.0;
    // Uses the same profile flag and the same 12 bits as the model's normaliser, so that the
    // levels are found on the scale of the normalised volume.
    copy.Rescale(!m_Profile->IsFormerMakerProfile(), halved, 12, minimum, scale, nullptr);
    const int size[3] = {halved.width, halved.height, halved.depth};
    R3D::HistogramLevels levels = {m_References[0], m_References[1], m_References[2]};
    if (!R3D::AnalyseHistogram(copy.GetData(), size, 2, 50.0, levels))
        return false;
    m_References = levels;
    return true;
}

bool RealistParameters::AnalyseAndRebuild(vtkImageData* image, const std::string& colorSetText) {
    // The analysis must come first, since Rebuild derives the range and the class function from
    // the levels it stores.
    if (image == nullptr || !AnalyseVolume(image))
        return false;
    return Rebuild(colorSetText);
}

void RealistParameters::SetClasses(const std::vector<AnatomicClass>& classes) {
    if (m_Classes == nullptr)
        return;
    // Six classes in a row have seven limits.
    std::vector<double> v(ClassCount + 1, 0.0);
    for (const AnatomicClass& c : classes) {
        if (c.Type < 1 || c.Type > ClassCount)
            continue;
        // Neighbours write the same entry, so the later class in the vector wins: type 2 with Max
        // 0.30 followed by type 3 with Min 0.35 leaves 0.35 in v[2]. An entry that no class writes
        // stays 0.
        v[c.Type - 1] = c.Min;
        v[c.Type] = c.Max;
    }
    m_Classes->SetAllLimits(v);
}

std::vector<std::array<double, 4>> RealistParameters::ColorPoints() const {
    return m_Classes != nullptr ? m_Classes->ColorPoints() : std::vector<std::array<double, 4>>();
}

std::vector<std::array<double, 2>> RealistParameters::OpacityPoints() const {
    // The cube makes the lower settings fade faster: 0.5 gives a factor of 0.125, while 1 stays 1.
    return m_Classes != nullptr ? m_Classes->OpacityPoints(m_Opacity * m_Opacity * m_Opacity)
                                : std::vector<std::array<double, 2>>();
}

std::vector<std::array<double, 2>> RealistParameters::GradientOpacityPoints() const {
    const double d = m_GradientThreshold;
    // The transition reaches a quarter of the width to either side of the threshold.
    const double c = GetGradientWidth() / 4;
    // Without a transition the ratio has no value, and the points sit at one half.
    const double e = d - c != 0.0 ? ((d + c) / (d - c) - 1) / 6 : std::numeric_limits<double>::quiet_NaN();
    // Seven points are spaced by f from d - c. With threshold 100 and width 20, c is 5 and f about
    // 1.43, so they run from 95 to about 103.6, and full opacity follows at 105.
    const double f = 2 * c / 7;
    std::vector<std::array<double, 2>> points;
    points.push_back({0.0, 0.0});
    for (int i = 0; i <= 6; ++i)
        points.push_back({d - c + i * f, 0.5 + 0.5 * Erfn(((i + 1) * e + 1) * 4 / 6 - 2)});
    points.push_back({d + c, 1.0});
    // Keeps full opacity for gradients far above the threshold.
    points.push_back({200000.0, 1.0});
    return points;
}

std::vector<int> RealistParameters::ClassTypes() {
    return {1, 2, 3, 4, 5, 6};
}

R3D::Container::LightParameters RealistParameters::GetLight() const {
    R3D::Container::LightParameters light;
    light.Ambient = m_Ambient;
    light.Diffuse = m_Diffuse;
    light.Specular = m_Specular;
    light.SuperSpecular = m_SuperSpecular;
    return light;
}

void RealistParameters::SetLight(const R3D::Container::LightParameters& light) {
    m_Ambient = light.Ambient;
    m_Diffuse = light.Diffuse;
    m_Specular = light.Specular;
    m_SuperSpecular = light.SuperSpecular;
}

bool RealistParameters::GetClassColor(int index, std::array<double, 4>& hsva) const {
    if (m_Classes == nullptr || index < 0 || static_cast<size_t>(index) >= m_Classes->GetColorCount())
        return false;
    ClassFunction::Color c;
    m_Classes->GetColor(index, c);
    // Undoes the scaling of ApplyColorSet, so a hue stored as 0.25 reads as 90 degrees.
    hsva = {c[0] * 360, c[1] * 100, c[2] * 100, c[3] * 100};
    return true;
}

bool RealistParameters::SetClassColor(int index, const std::array<double, 4>& hsva) {
    if (m_Classes == nullptr || index < 0 || static_cast<size_t>(index) >= m_Classes->GetColorCount())
        return false;
    // Changes this one colour in the existing class function, so the limits stay.
    m_Classes->SetColor(index, {hsva[0] / 360, hsva[1] / 100, hsva[2] / 100, hsva[3] / 100});
    return true;
}
