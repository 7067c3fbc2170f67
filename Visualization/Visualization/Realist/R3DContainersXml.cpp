/*
 * Converts colour sets and renderings between the containers and XML, and merges class lists that
 * come from separate parts of a document. Writing builds an element tree and prints it behind a
 * declaration. Reading fills the container as it walks the tree, so a read that answers false may
 * already have changed its target. A rendering keeps class limits and class colours in two sibling
 * elements, and the merge joins them again by class type.
 */
#include "Visualization/Realist/R3DContainersXml.h"

#include "Visualization/Realist/RealistXmlText.h"
#include "XmlCodec/XmlAttributeDouble.h"

#include <tinyxml.h>

#include <memory>

namespace R3D::Container {

namespace {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

void SetDouble(TiXmlElement& element, const char* name, double value) {
    Codec::SetXmlAttributeDouble(&element, name, value);
}

// The default of -1 is the containers' mark for "not set", which the merge looks for when it fills
// gaps.
double GetDouble(const TiXmlElement& element, const char* name) {
    return Codec::GetXmlAttributeDouble(&element, name, -1.0);
}

// Attribute() gives null for a missing name, and a std::string must not be built from null, so the
// fallback is chosen first.
std::string GetText(const TiXmlElement& element, const char* name, const char* absent) {
    const char* value = element.Attribute(name);
    return value != nullptr ? value : absent;
}

// Takes ownership of `root`: the local document deletes it on return. Pass a heap element that no
// other tree holds, such as a clone or a released pointer.
std::string DocumentText(TiXmlElement* root) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    document.LinkEndChild(root);
    return R3D::PrintXmlCompact(document);
}

// The limits of ClassesLimits appended to `classes`; false without that element.
bool ReadClassesLimits(const TiXmlElement& root, std::vector<AnatomicClass>& classes) {
    const TiXmlElement* limits = root.FirstChildElement("ClassesLimits");
    if (limits == nullptr)
        return false;
    for (const TiXmlElement* child = limits->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // Only type and limits are set; the colour fields stay at -1, so that the merge can fill
        // them from the colour set.
        AnatomicClass c;
        c.Type = AnatomicClassType(child->ValueStr());
        c.Min = GetDouble(*child, "min");
        c.Max = GetDouble(*child, "max");
        classes.push_back(c);
    }
    return true;
}

} // namespace

// A set without classes adds nothing and answers false. Each element is held by a unique_ptr until
// it is linked, so an early exit by exception frees it, and the root is linked last, so `parent`
// never gets a half-built set.
bool AppendColorSetElement(TiXmlElement& parent, const ColorSet& set) {
    if (set.Classes.empty())
        return false;
    auto root = std::make_unique<TiXmlElement>("ColorSet");
    root->SetAttribute("Name", set.Name);
    root->SetAttribute("Version", "1.0");
    root->SetAttribute("Id", set.Id);
    auto opacity = std::make_unique<TiXmlElement>("Opacity");
    SetDouble(*opacity, "Value", set.Opacity);
    root->LinkEndChild(opacity.release());
    auto gradient = std::make_unique<TiXmlElement>("Gradient");
    SetDouble(*gradient, "Value", set.Gradient);
    root->LinkEndChild(gradient.release());
    auto colors = std::make_unique<TiXmlElement>("ClassColor");
    for (const AnatomicClass& c : set.Classes) {
        // A class without a name (type 0) has no element name a reader could take.
        const std::string name = c.TypeName();
        if (name.empty())
            continue;
        auto element = std::make_unique<TiXmlElement>(name);
        SetDouble(*element, "H", c.H);
        SetDouble(*element, "S", c.S);
        SetDouble(*element, "V", c.V);
        // Opacity is stored as A, the name the reader below asks for.
        SetDouble(*element, "A", c.Opacity);
        colors->LinkEndChild(element.release());
    }
    root->LinkEndChild(colors.release());
    auto light = std::make_unique<TiXmlElement>("LightParameters");
    SetDouble(*light, "Ambient", set.Light.Ambient);
    SetDouble(*light, "Diffu", set.Light.Diffuse);
    SetDouble(*light, "Specular", set.Light.Specular);
    SetDouble(*light, "SuperSpecular", set.Light.SuperSpecular);
    root->LinkEndChild(light.release());
    parent.LinkEndChild(root.release());
    return true;
}

bool ColorSetToXml(std::string& text, const ColorSet& set) {
    text.clear();
    TiXmlElement holder("Holder");
    if (!AppendColorSetElement(holder, set))
        return false;
    // The holder still owns its child and deletes it on return, so a clone goes to DocumentText;
    // passing the child itself would delete it twice.
    text = DocumentText(holder.FirstChildElement()->Clone()->ToElement());
    return !text.empty();
}

// The parts are looked up in the order Opacity, Gradient, ClassColor, LightParameters, and the
// first one missing ends the read. Without LightParameters, for example, the name, numbers and
// classes are already read while the light keeps its former values. The element's own name is not
// checked.
bool ColorSetFromElement(const TiXmlElement& element, ColorSet& set) {
    set.Name = GetText(element, "Name", "");
    set.Id = GetText(element, "Id", "");
    const TiXmlElement* opacity = element.FirstChildElement("Opacity");
    if (opacity == nullptr)
        return false;
    set.Opacity = GetDouble(*opacity, "Value");
    const TiXmlElement* gradient = element.FirstChildElement("Gradient");
    if (gradient == nullptr)
        return false;
    set.Gradient = GetDouble(*gradient, "Value");
    const TiXmlElement* colors = element.FirstChildElement("ClassColor");
    if (colors == nullptr)
        return false;
    // Cleared only once ClassColor is found, so an earlier exit keeps the former list.
    set.Classes.clear();
    for (const TiXmlElement* child = colors->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // An unknown element name still adds a class, with type 0; Min and Max stay at -1 because
        // this element carries no limits.
        set.Classes.emplace_back(AnatomicClassType(child->ValueStr()), GetDouble(*child, "H"),
                                 GetDouble(*child, "S"), GetDouble(*child, "V"), GetDouble(*child, "A"));
    }
    const TiXmlElement* light = element.FirstChildElement("LightParameters");
    if (light == nullptr)
        return false;
    set.Light.Ambient = GetDouble(*light, "Ambient");
    set.Light.Diffuse = GetDouble(*light, "Diffu");
    set.Light.Specular = GetDouble(*light, "Specular");
    set.Light.SuperSpecular = GetDouble(*light, "SuperSpecular");
    return true;
}

bool ColorSetFromXml(const std::string& text, ColorSet& set) {
    TiXmlDocument document;
    if (!R3D::ParseXmlText(text, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    return root != nullptr && ColorSetFromElement(*root, set);
}

// Limits are written here and colours by AppendColorSetElement, as siblings under Model. For a set
// without classes the answer is false and `text` stays empty.
bool RenderingToXml(std::string& text, const Rendering& rendering) {
    text.clear();
    auto root = std::make_unique<TiXmlElement>("Model");
    root->SetAttribute("name", rendering.Name);
    root->SetAttribute("version", "2.0");
    auto limits = std::make_unique<TiXmlElement>("ClassesLimits");
    limits->SetAttribute("Version", "1.0");
    for (const AnatomicClass& c : rendering.Set.Classes) {
        const std::string name = c.TypeName();
        if (name.empty())
            continue;
        auto element = std::make_unique<TiXmlElement>(name);
        SetDouble(*element, "min", c.Min);
        SetDouble(*element, "max", c.Max);
        limits->LinkEndChild(element.release());
    }
    root->LinkEndChild(limits.release());
    if (!AppendColorSetElement(*root, rendering.Set))
        return false;
    text = DocumentText(root.release());
    return !text.empty();
}

bool RenderingFromXml(const std::string& text, Rendering& rendering) {
    TiXmlDocument document;
    if (!R3D::ParseXmlText(text, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return false;
    rendering.Name = GetText(*root, "name", "");
    // The answer is ignored, as a missing ClassesLimits is no failure. The limits are added behind
    // classes already in `rendering`, which then take part in the merge.
    ReadClassesLimits(*root, rendering.Set.Classes);
    const TiXmlElement* element = root->FirstChildElement("ColorSet");
    if (element == nullptr)
        return false;
    // Starts out empty with its numbers at -1, so whatever a partial read does not reach arrives
    // in `rendering` as not set.
    ColorSet read;
    // What a partial read gives is used, as a preset edited by hand may lack its light.
    ColorSetFromElement(*element, read);
    // The fields are copied one by one because the class list already holds the limits and must be
    // merged, not overwritten.
    rendering.Set.Light = read.Light;
    rendering.Set.Name = read.Name;
    rendering.Set.Gradient = read.Gradient;
    rendering.Set.Opacity = read.Opacity;
    rendering.Set.Id = read.Id;
    // The limits' list comes first, so its values win: a Bone with Min 20 and H -1 merged with a
    // Bone of H 44.5 and Min -1 gives Min 20 and H 44.5.
    rendering.Set.Classes = MergeAnatomicClasses(rendering.Set.Classes, read.Classes);
    return true;
}

// Searches backwards through text that may hold several XML documents and returns the last piece
// that reads as a complete colour set, or the empty text. A piece runs from its declaration to
// just short of the next one. With declarations at 0 and 301 in 600 characters, the first try is
// 301 to 599, the second 0 to 299; character 300 is dropped as the separator.
std::string FindColorSetText(const std::string& text) {
    static const std::string declaration = "<?xml";
    size_t end = text.size();
    size_t from = text.size();
    while (from > 0) {
        // Starting at from - 1 finds a strictly earlier declaration each time, so the loop ends;
        // the loop's test keeps the subtraction from wrapping at 0.
        const size_t at = text.rfind(declaration, from - 1);
        if (at == std::string::npos)
            break;
        const std::string piece = text.substr(at, end > at ? end - at : 0);
        ColorSet set;
        // The full answer counts here: a piece that lacks its light values is passed over, unlike
        // in RenderingFromXml.
        if (ColorSetFromXml(piece, set))
            return piece;
        // The next piece ends before the character just before this declaration.
        end = at > 0 ? at - 1 : 0;
        from = at;
    }
    return std::string();
}

// Keeps the classes of `a` in order and fills their unset fields from `b`; classes of `b` whose
// type `a` lacks go in front, in their own order. Bone, Skin merged with Flesh, Bone, Enamel gives
// Flesh, Enamel, Bone, Skin.
std::vector<AnatomicClass> MergeAnatomicClasses(const std::vector<AnatomicClass>& a,
                                                const std::vector<AnatomicClass>& b) {
    std::vector<AnatomicClass> result = a;
    std::vector<AnatomicClass> aside;
    for (const AnatomicClass& p : b) {
        AnatomicClass* q = nullptr;
        for (AnatomicClass& candidate : result) {
            if (candidate.Type == p.Type) {
                q = &candidate;
                break;
            }
        }
        if (q == nullptr) {
            // Kept apart until the loop ends, so two classes of a type missing in `a` are both
            // kept instead of being merged with each other.
            aside.push_back(p);
            continue;
        }
        for (auto field : {&AnatomicClass::H, &AnatomicClass::S, &AnatomicClass::V, &AnatomicClass::Opacity,
                           &AnatomicClass::Max, &AnatomicClass::Min}) {
            // The exact comparison works because -1 is assigned as such and a double holds it
            // exactly. A field filled once is no longer -1, so the first class of `b` that gives a
            // value wins.
            if (q->*field == -1)
                q->*field = p.*field;
        }
    }
    result.insert(result.begin(), aside.begin(), aside.end());
    return result;
}

// Carries no limits, so classes read from it keep Min and Max at -1.
const std::string& DefaultColorSetText() {
    static const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
        "<ColorSet Version=\"1.0\" Name=\"Bone\" Id=\"BONE_200907011613\">"
        "<Opacity Value=\"1.0\"/>"
        "<Gradient Value=\"0.0\"/>"
        "<ClassColor>"
        "<Skin H=\"0.0\" S=\"0.0\" V=\"0.0\" A=\"0.0\"/>"
        "<Flesh H=\"0.0\" S=\"100.0\" V=\"39.2\" A=\"0.0\"/>"
        "<Bone H=\"0.0\" S=\"100.0\" V=\"49.8\" A=\"0.0\"/>"
        "<Dentin H=\"44.5\" S=\"80.5\" V=\"86.7\" A=\"85.0\"/>"
        "<Enamel H=\"0.0\" S=\"0.0\" V=\"100.0\" A=\"100.0\"/>"
        "<Amalgam H=\"0.0\" S=\"0.0\" V=\"100.0\" A=\"100.0\"/>"
        "</ClassColor>"
        "<LightParameters Ambient=\"0.25\" Specular=\"0.15\" Diffu=\"0.60\" SuperSpecular=\"70.0\"/>"
        "</ColorSet>";
    return text;
}

// Parsed once, on first use, and then shared by reference. The read's answer can be ignored
// because the fixed text has all four parts the reader asks for.
const ColorSet& DefaultColorSet() {
    static const ColorSet set = [] {
        ColorSet read;
        ColorSetFromXml(DefaultColorSetText(), read);
        return read;
    }();
    return set;
}

} // namespace R3D::Container
