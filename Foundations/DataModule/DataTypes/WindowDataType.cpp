/*
 * Copies, clears and prints one window, which counts as a value only with both its numbers.
 */
#include "DataTypes/WindowDataType.h"

namespace Orvane::DataModule {

namespace {
std::string NumberText(const NumberDataType<double>& number) {
    return number.IsNull() ? std::string("(null)") : number.ToString();
}
} // namespace

WindowDataType::WindowDataType(const WindowDataType& other)
    : m_Center(other.m_Center), m_Width(other.m_Width), m_Explanation(other.m_Explanation) {}

WindowDataType& WindowDataType::operator=(const WindowDataType& other) {
    // On self-assignment SetNull would wipe the values before they could be copied.
    if (this != &other) {
        SetNull();
        m_Center = other.m_Center;
        m_Width = other.m_Width;
        m_Explanation = other.m_Explanation;
    }
    return *this;
}

WindowDataType::~WindowDataType() = default;

void WindowDataType::SetNull() {
    m_Center.SetNull();
    m_Width.SetNull();
    m_Explanation.SetNull();
}

bool WindowDataType::IsNull() const {
    // One missing number is enough: a center of 40 without a width is null, whatever the
    // explanation holds.
    return m_Center.IsNull() || m_Width.IsNull();
}

std::string WindowDataType::ToString() const {
    std::string text = "WW: " + NumberText(m_Width) + ", WC: " + NumberText(m_Center);
    if (!m_Explanation.IsNull()) {
        // The explanation is printed as UTF-8, not as its raw bytes.
        text += " (" + m_Explanation.ToDisplayString() + ")";
    }
    return text;
}

} // namespace Orvane::DataModule
