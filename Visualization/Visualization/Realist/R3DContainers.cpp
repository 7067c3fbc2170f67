/*
 * Implements the preset containers' resets, copies, log texts and comparison, with the table that
 * ties class codes to names. Both lookups search that one table, so a code and its name stay in
 * step. The text of a rendering is nested: it asks its colour set, which asks its classes and its
 * light values in turn.
 */
#include "Visualization/Realist/R3DContainers.h"

#include <cmath>
#include <locale>
#include <map>
#include <sstream>
#include <utility>

namespace R3D::Container {

namespace {

// Built on first use, so it is ready whenever a caller needs it. The None row makes the empty name
// and code 0 convert into each other.
const std::vector<std::pair<int, std::string>>& NameTable() {
    static const std::vector<std::pair<int, std::string>> table = {
        {Skin, "Skin"},     {Flesh, "Flesh"},     {Bone, "Bone"}, {Dentin, "Dentin"},
        {Enamel, "Enamel"}, {Amalgam, "Amalgam"}, {None, ""}};
    return table;
}

// The text form's streams write numbers as printf's "%g" does, whatever the process's locale.
std::ostringstream NewStream() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

// Writes one empty element with a value attribute: key H and 44.5 give an element H whose value is
// 44.5.
template <class V> void Leaf(std::ostringstream& out, const char* key, const V& value) {
    out << '<' << key << " value=\"" << value << "\"/>";
}

// The comparison is strict, and a NaN is near nothing. An unset -1 and a real 0 lie 1 apart, so
// they count as different.
bool Near(double a, double b) {
    return std::fabs(a - b) < 0.001;
}

} // namespace

std::string AnatomicClassName(int code) {
    for (const auto& row : NameTable())
        if (row.first == code)
            return row.second;
    return std::string();
}

int AnatomicClassType(const std::string& name) {
    for (const auto& row : NameTable())
        if (row.second == name)
            return row.first;
    return None;
}

// The numbers go back to -1 rather than 0, because 0 is a valid hue or opacity.
void AnatomicClass::Reset() {
    Type = None;
    H = S = V = Opacity = Min = Max = -1;
}

std::string AnatomicClass::ToXml() const {
    std::ostringstream out = NewStream();
    out << "<AnatomicClass>";
    Leaf(out, "Type", TypeName());
    out << "<Colour>";
    Leaf(out, "H", H);
    Leaf(out, "S", S);
    Leaf(out, "V", V);
    out << "</Colour>";
    Leaf(out, "Opacity", Opacity);
    out << "<Limits>";
    Leaf(out, "Min", Min);
    Leaf(out, "Max", Max);
    out << "</Limits></AnatomicClass>";
    return out.str();
}

void AnatomicClass::CopyFrom(const AnatomicClass& other) {
    if (&other != this)
        *this = other;
}

std::string AnatomicClass::TypeName() const {
    return AnatomicClassName(Type);
}

void LightParameters::Reset() {
    Ambient = Specular = Diffuse = SuperSpecular = -1;
}

std::string LightParameters::ToXml() const {
    std::ostringstream out = NewStream();
    out << "<LightParameters>";
    Leaf(out, "Ambient", Ambient);
    Leaf(out, "Specular", Specular);
    // The short key matches the attribute name that the preset reader and writer use for the
    // diffuse value.
    Leaf(out, "Diffu", Diffuse);
    Leaf(out, "SuperSpecular", SuperSpecular);
    out << "</LightParameters>";
    return out.str();
}

void LightParameters::CopyFrom(const LightParameters& other) {
    if (&other != this)
        *this = other;
}

// The constructor runs this too; a virtual call made there binds to this version even while a
// derived object is being built.
void ColorSet::Reset() {
    Id.clear();
    Name.clear();
    Opacity = Gradient = -1;
    Classes.clear();
    Light.Reset();
}

// The identifier is written as UID and the set's own name is left out; a Rendering puts its name
// in front of this text.
std::string ColorSet::ToXml() const {
    std::ostringstream out = NewStream();
    out << "<ColorSet>";
    Leaf(out, "UID", Id);
    Leaf(out, "Opacity", Opacity);
    Leaf(out, "Gradient", Gradient);
    for (const AnatomicClass& c : Classes)
        out << c.ToXml();
    out << Light.ToXml() << "</ColorSet>";
    return out.str();
}

void ColorSet::CopyFrom(const ColorSet& other) {
    if (&other != this)
        *this = other;
}

bool operator==(const ColorSet& a, const ColorSet& b) {
    if (a.Classes.size() != b.Classes.size())
        return false;
    // A set may hold several classes of one type (every unknown class name reads as type 0): each is
    // paired with the class of its rank among those of its type, so that a set equals itself.
    std::map<int, std::vector<const AnatomicClass*>> counterparts;
    // The lists hold pointers into b's classes, valid because b does not change during the
    // comparison.
    for (const AnatomicClass& q : b.Classes)
        counterparts[q.Type].push_back(&q);
    std::map<int, size_t> ranks;
    for (const AnatomicClass& p : a.Classes) {
        // The count is read before it is raised: for Bone, Skin, Bone the ranks are 0, 0 and 1.
        const size_t rank = ranks[p.Type]++;
        const auto found = counterparts.find(p.Type);
        // A class without a partner is passed over. Skin, Bone against Skin, Flesh thus compares
        // only the two Skins and then the lights.
        if (found == counterparts.end() || rank >= found->second.size())
            continue;
        const AnatomicClass& q = *found->second[rank];
        if (!Near(p.H, q.H) || !Near(p.S, q.S) || !Near(p.V, q.V) || !Near(p.Opacity, q.Opacity))
            return false;
    }
    return Near(a.Light.Ambient, b.Light.Ambient) && Near(a.Light.Specular, b.Light.Specular) &&
           Near(a.Light.Diffuse, b.Light.Diffuse) && Near(a.Light.SuperSpecular, b.Light.SuperSpecular);
}

bool operator!=(const ColorSet& a, const ColorSet& b) {
    return !(a == b);
}

void Rendering::Reset() {
    Set.Reset();
}

std::string Rendering::ToXml() const {
    return Name + " " + Set.ToXml();
}

void Rendering::CopyFrom(const Rendering& other) {
    if (&other != this)
        Set = other.Set;
}

const std::string& ModelsElementName() {
    static const std::string name = "R3DModels";
    return name;
}

const std::vector<std::string>& LegacyModelElementNames() {
    static const std::vector<std::string> names = {"Rendering3D", "Lut3D"};
    return names;
}

} // namespace R3D::Container
