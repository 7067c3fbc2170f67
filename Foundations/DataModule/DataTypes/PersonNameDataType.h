#pragma once

#include <string>

#include "DataTypes/MultiCodedWStringDataType.h"
#include "DataTypes/PersonNameComponent.h"

namespace Orvane::DataModule {

// A person name: alphabetic, ideographic and phonetic representations, each a list of components
// that may be in different character sets.
class PersonNameDataType {
public:
    enum RepresentationKind { Alphabetic = 0, Ideographic = 1, Phonetic = 2 };

    class PersonNameRepresentation : public MultiCodedWStringDataType<PersonNameComponent::Enum> {
    public:
        // In the default repertoire.
        std::string ToString(const std::string& separator) const override;
        // Each component loses its trailing blanks, tabs and line ends.
        std::string ToCharSetString(const MultiCharSetDataType& charSets,
                                    const std::string& separator) const override;
    };

    static inline const std::string ComponentSeparator = "^";
    static inline const std::string RepresentationSeparator = "=";
    static inline const std::string DisplaySeparator = " ";

    PersonNameDataType() = default;
    PersonNameDataType(const PersonNameDataType& other) = default;
    PersonNameDataType& operator=(const PersonNameDataType& other);
    virtual ~PersonNameDataType() = default;

    // Clears the three representations; the present flag stays.
    void SetNull();
    bool IsNull() const;
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    // Ideographic for 1, phonetic for 2, alphabetic for every other kind.
    PersonNameRepresentation& GetRepresentation(int kind);
    const PersonNameRepresentation& GetRepresentation(int kind) const;

    // Reads a raw PN value (representations by "=", components by "^", escape sequences switching
    // the character set). More than three representations leave only the alphabetic one read.
    void FromCharSetString(const MultiCharSetDataType& charSets, const std::string& raw);
    // The raw PN value. Every representation that has a value is written, even when it repeats
    // another: dropping one would change the stored name.
    std::string ToCharSetString(const MultiCharSetDataType& charSets) const;
    std::string ToString() const;
    // Each representation in the encoding, components and representations joined by the separators,
    // trailing representation separators removed. With blanks and UTF-8: the display name.
    std::string ToString(const std::string& componentSeparator, const std::string& representationSeparator,
                         StringEncoding encoding) const;
    std::string ToDisplayString() const;

private:
    bool m_Present = false;
    PersonNameRepresentation m_Alphabetic;
    PersonNameRepresentation m_Ideographic;
    PersonNameRepresentation m_Phonetic;
};

} // namespace Orvane::DataModule
