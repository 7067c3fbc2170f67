/*
 * Converts the two Gaussian filter settings to and from the attributes of a Params XML node.
 * Reading and writing both turn exceptions into a false result, so callers need only test the
 * return value.
 */
#include "Visualization/Processing/GaussianFilterParameters.h"

#include "Common/NumberText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

namespace Visualization::Processing {
namespace {

// The attribute's number, or the current value when the attribute is absent.
float ReadFloat(const pugi::xml_node& node, const char* name, float current) {
    // The current value passes through double and back to float without loss, so an absent
    // attribute changes nothing.
    return static_cast<float>(VisuUtils::ReadDoubleAttribute(node.attribute(name), current));
}

} // namespace

GaussianFilterParameters::GaussianFilterParameters() = default;

GaussianFilterParameters::~GaussianFilterParameters() = default;

bool GaussianFilterParameters::Read(const std::string& text) {
    try {
        VisuUtils::XmlHandler document(text);
        VisuUtils::XmlHandlerAccessor access(document);
        // The leading slashes find the node at any depth, not just at the root.
        const pugi::xml_node params = access.SelectNode("//Params");
        if (!params)
            return false;
        // A node holding only K = 1.5 updates K, keeps Sigma and still counts as read.
        m_Sigma = ReadFloat(params, "Sigma", m_Sigma);
        m_K = ReadFloat(params, "K", m_K);
        return true;
    } catch (...) {
        return false;
    }
}

bool GaussianFilterParameters::Write(std::string& text) const {
    try {
        pugi::xml_document document;
        pugi::xml_node params = document.append_child("Params");
        params.append_attribute("K").set_value(Foundations::Common::DoubleToString(m_K, '.').c_str());
        params.append_attribute("Sigma").set_value(Foundations::Common::DoubleToString(m_Sigma, '.').c_str());
        std::string printed = VisuUtils::NodeToString(params);
        // The printing ends with the NUL the library's readers stop at; a stored text carries none.
        while (!printed.empty() && printed.back() == '\0')
            printed.pop_back();
        // Assigned last, so an exception in the steps before leaves the caller's text as it was.
        text = printed;
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Visualization::Processing
