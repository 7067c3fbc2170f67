/*
 * Holds three colour channels in a body that copies share and that is not modified once built.
 * Read builds a new body and switches this handle to it, so other copies keep their colour.
 * Holders of a Color, such as a table of preferences, can therefore hand out copies freely.
 */
#include "VisuCore/Entities/Color.h"

#include "VisuCore/Entities/EntityXml.h"

#include <algorithm>
#include <cmath>

namespace Visualization::Entities {

namespace {

constexpr double Tolerance = 0.0001;

double Clamp(double value) {
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

struct Color::Body {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

Color::Color() : Color(0.0, 0.0, 0.0) {}

// Takes the channels as given, even outside 0 to 1; Clamped and FromScaled are the ways to get
// limited ones.
Color::Color(double red, double green, double blue)
    : m_Body(std::make_shared<Body>(Body{red, green, blue})) {}

Color::Color(const Color& other) = default;

Color& Color::operator=(const Color& other) = default;

Color::~Color() = default;

Color Color::Clamped(double red, double green, double blue) {
    return Color(Clamp(red), Clamp(green), Clamp(blue));
}

Color Color::FromScaled(double red, double green, double blue, double scale) {
    // The sign of the scale is dropped and 0 counts as 1, which avoids a division by zero. With
    // scale 255, a red of 51 becomes 0.2 and one of 300 is limited to 1.
    const double divisor = std::fabs(scale) == 0.0 ? 1.0 : std::fabs(scale);
    return Clamped(red / divisor, green / divisor, blue / divisor);
}

void Color::GetRGB(double& red, double& green, double& blue) const {
    red = m_Body->red;
    green = m_Body->green;
    blue = m_Body->blue;
}

void Color::GetRGB(double rgb[3]) const {
    GetRGB(rgb[0], rgb[1], rgb[2]);
}

double Color::GetRed() const {
    return m_Body->red;
}

double Color::GetGreen() const {
    return m_Body->green;
}

double Color::GetBlue() const {
    return m_Body->blue;
}

bool Color::operator==(const Color& other) const {
    // Handles on one body are equal without looking at the channels; otherwise each channel must
    // differ by less than 0.0001.
    return m_Body == other.m_Body || (std::fabs(m_Body->red - other.m_Body->red) < Tolerance &&
                                      std::fabs(m_Body->green - other.m_Body->green) < Tolerance &&
                                      std::fabs(m_Body->blue - other.m_Body->blue) < Tolerance);
}

bool Color::operator!=(const Color& other) const {
    return !(*this == other);
}

void Color::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        Body read;
        Xml::ReadSelected(text, "//Color", [&](pugi::xml_node node) {
            Xml::ReadNumber(node, "r", read.red);
            Xml::ReadNumber(node, "g", read.green);
            Xml::ReadNumber(node, "b", read.blue);
        });
        // Reached after parsing has succeeded, so an exception before this leaves the old colour
        // in place.
        m_Body = std::make_shared<Body>(read);
    });
}

std::string Color::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        text = Xml::WriteUnderRoot("Color", [&](pugi::xml_node color) {
            Xml::SetNumber(color, "r", m_Body->red);
            Xml::SetNumber(color, "g", m_Body->green);
            Xml::SetNumber(color, "b", m_Body->blue);
        });
    });
    return text;
}

} // namespace Visualization::Entities
