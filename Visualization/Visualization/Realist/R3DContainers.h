#pragma once

#include <string>
#include <vector>

// The value containers of the realistic renderer's presets: anatomic classes, light values, colour
// sets and named renderings. Plain values: copied, compared and stored in lists; nothing is shared.
// In every container -1 means "not set": readers leave absent numbers at -1, merges fill only -1
// fields and the binding never applies a negative value.
namespace R3D::Container {

class IContainerBase {
public:
    virtual void Reset() = 0;
    // A one-line text form for log messages (never read back).
    virtual std::string ToXml() const = 0;
    virtual ~IContainerBase() = default;
};

template <class T> class IContainer : public IContainerBase {
public:
    virtual void CopyFrom(const T& other) = 0;
};

// The anatomic class codes: 1 "Skin" to 6 "Amalgam", 0 none.
enum AnatomicClassCode { None = 0, Skin = 1, Flesh = 2, Bone = 3, Dentin = 4, Enamel = 5, Amalgam = 6 };

// The name of a code; the empty text for a code not in the table.
std::string AnatomicClassName(int code);
// The code of a name (exact, case-sensitive); 0 for a name not in the table, the empty one included.
int AnatomicClassType(const std::string& name);

class AnatomicClass : public IContainer<AnatomicClass> {
public:
    AnatomicClass() = default;
    AnatomicClass(int type, double h, double s, double v, double opacity, double min = -1, double max = -1)
        : Type(type), H(h), S(s), V(v), Opacity(opacity), Min(min), Max(max) {}
    AnatomicClass(const AnatomicClass&) = default;
    AnatomicClass& operator=(const AnatomicClass&) = default;

    void Reset() override;
    std::string ToXml() const override;
    void CopyFrom(const AnatomicClass& other) override;
    std::string TypeName() const;

    int Type = 0;
    // Hue in degrees, saturation, value and opacity in percent.
    double H = -1;
    double S = -1;
    double V = -1;
    double Opacity = -1;
    // Intensity limits: percent in the presets the application exchanges, fractions in the model.
    double Min = -1;
    double Max = -1;
};

class LightParameters : public IContainer<LightParameters> {
public:
    LightParameters() = default;
    LightParameters(double ambient, double specular, double diffuse, double superSpecular)
        : Ambient(ambient), Specular(specular), Diffuse(diffuse), SuperSpecular(superSpecular) {}
    LightParameters(const LightParameters&) = default;
    LightParameters& operator=(const LightParameters&) = default;

    void Reset() override;
    std::string ToXml() const override;
    void CopyFrom(const LightParameters& other) override;

    double Ambient = -1;
    double Specular = -1;
    double Diffuse = -1;
    // The specular power.
    double SuperSpecular = -1;
};

class ColorSet : public IContainer<ColorSet> {
public:
    ColorSet() { Reset(); }
    ColorSet(const ColorSet&) = default;
    ColorSet& operator=(const ColorSet&) = default;

    void Reset() override;
    std::string ToXml() const override;
    void CopyFrom(const ColorSet& other) override;

    std::string Id;
    std::string Name;
    double Opacity = -1;
    double Gradient = -1;
    LightParameters Light;
    std::vector<AnatomicClass> Classes;
};

// Equal when both class lists have the same length, every class of the first matches the class of the
// second that has its type and its place among the classes of that type (the second Bone the second
// Bone) in colour and opacity, and the four light values match, each within 0.001 (a difference
// strictly below it). The order of classes of different types plays no part, and a class without such
// a counterpart is not compared. Names, identifiers, the overall opacity and gradient and the limits
// are not compared.
bool operator==(const ColorSet& a, const ColorSet& b);
bool operator!=(const ColorSet& a, const ColorSet& b);

// A named colour set. Reset and CopyFrom touch only the set: the name stays.
class Rendering : public IContainer<Rendering> {
public:
    Rendering() = default;
    Rendering(const Rendering&) = default;
    Rendering& operator=(const Rendering&) = default;

    void Reset() override;
    std::string ToXml() const override;
    void CopyFrom(const Rendering& other) override;

    std::string Name;
    ColorSet Set;
};

// The element of the volume context document that holds the models' stored state, and the older
// top-level elements that the context reader moves into it, in this order.
const std::string& ModelsElementName();
const std::vector<std::string>& LegacyModelElementNames();

} // namespace R3D::Container
