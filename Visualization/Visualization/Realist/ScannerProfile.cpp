/*
 * Turns a profile text into the name, thresholds, scaling type and filter switch held by
 * ScannerProfile. Construction starts from the defaults and overwrites just what the Constructor
 * element supplies, so an early return leaves a usable profile. An exception while reading brings
 * all the defaults back.
 */
#include "Visualization/Realist/ScannerProfile.h"

#include "Visualization/Realist/RealistXmlText.h"
#include "XmlCodec/XmlAttributeDouble.h"

#include <tinyxml.h>

#include <exception>
#include <sstream>

namespace {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

const std::vector<double>& DefaultThresholds() {
    static const std::vector<double> thresholds = {0.38, 1.6, 2.2, 2.8, 3.1, 3.45, 3.67, 5.33, 5.5};
    return thresholds;
}

} // namespace

ScannerProfile::ScannerProfile(const std::string& text) {
    SetDefaults();
    TiXmlDocument document;
    if (text.empty() || !R3D::ParseXmlText(text, document, TIXML_ENCODING_UNKNOWN))
        return;
    const TiXmlElement* constructor = document.FirstChildElement("Constructor");
    if (constructor == nullptr)
        return;
    try {
        // The name is read up to its first white space, as a stream extraction would.
        m_Name.clear();
        // A Constructor element without a name leaves the name empty, not "Default", because it
        // was cleared above.
        if (const char* name = constructor->Attribute("name")) {
            std::istringstream in(name);
            in >> m_Name;
        }
        // The element replaces the whole list, so no built-in threshold survives beside values
        // read from it.
        if (const TiXmlElement* thresholds = constructor->FirstChildElement("Thresholds")) {
            m_Thresholds.clear();
            for (const std::string& key : ThresholdNames())
                m_Thresholds.push_back(Codec::GetXmlAttributeDouble(thresholds, key, 0.0));
        }
        if (const TiXmlElement* lutType = constructor->FirstChildElement("LutType")) {
            int value = 0;
            // A missing or non-integer value gives 0, which is proportional scaling.
            m_LutType = lutType->QueryIntAttribute("value", &value) == TIXML_SUCCESS ? value : 0;
        }
        if (const TiXmlElement* processing = constructor->FirstChildElement("Processing")) {
            int value = 0;
            if (processing->QueryIntAttribute("EnableFilter", &value) == TIXML_SUCCESS)
                m_EnableFilter = value != 0;
        }
    } catch (const std::exception&) {
        // Undoes a half-filled threshold list, keeping the count at nine.
        SetDefaults();
    }
}

bool ScannerProfile::IsFormerMakerProfile() const {
    return m_Name.find("Vantel") != std::string::npos;
}

// The order must match the Threshold enum, since the constructor stores the values by position.
const std::vector<std::string>& ScannerProfile::ThresholdNames() {
    static const std::vector<std::string> names = {"skinCenter",  "BoneFleshLimit", "BoneStart",
                                                   "BoneEnd",     "DentinStart",    "DentinEnd",
                                                   "EnamelStart", "EnamelEnd",      "AmalgamStart"};
    return names;
}

// Also drops the reference pointer, so the owner has to set it after construction.
void ScannerProfile::SetDefaults() {
    m_Name = "Default";
    m_Thresholds = DefaultThresholds();
    m_EnableFilter = false;
    m_LutType = 0;
    m_References = nullptr;
}
