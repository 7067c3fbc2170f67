#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"

namespace Orvane::DataModule {

// The pair of code words a boolean is written with.
namespace BooleanRepresentation {
enum Enum : int { YesNo = 0, ZeroOne = 1, TrueFalse = 2 };

// "YES"/"NO", "01"/"00", and "TRUE"/"FALSE" for every other representation.
std::string ToCode(bool value, int representation);
std::string ToName(bool value);
std::string ToDisplay(bool value, int representation);
// True only for the representation's true word, in any case.
bool FromCode(const std::string& text, int representation);
// The representation whose words the text is one of; TrueFalse for anything else.
Enum Detect(const std::string& text);
} // namespace BooleanRepresentation

class BooleanDataType : public CodedStringDataType<bool> {
public:
    explicit BooleanDataType(int representation = BooleanRepresentation::TrueFalse)
        : m_Representation(representation) {}
    BooleanDataType(bool value, int representation)
        : CodedStringDataType<bool>(value), m_Representation(representation) {}
    // Takes its representation from the text, so the value is written back with the same words.
    explicit BooleanDataType(const std::string& text);

    std::string ToString() const override;
    std::string ToDisplayString() const override;
    BooleanDataType& FromString(const std::string& text) override;

    int GetRepresentation() const { return m_Representation; }

private:
    int m_Representation;
};

} // namespace Orvane::DataModule
