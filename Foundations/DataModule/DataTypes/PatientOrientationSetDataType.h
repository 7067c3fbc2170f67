#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/PatientOrientation.h"

namespace Orvane::DataModule {

// The letters of one image direction of Patient Orientation, up to three ("AF").
class PatientOrientationSetDataType {
public:
    using Letter = CodedStringDataType<PatientOrientation::Enum>;
    using Letters = MultiCodedStringDataType<Letter, PatientOrientationRank::Enum>;

    PatientOrientationSetDataType() = default;
    PatientOrientationSetDataType(const PatientOrientationSetDataType& other);
    PatientOrientationSetDataType& operator=(const PatientOrientationSetDataType& other);
    virtual ~PatientOrientationSetDataType();
    // The three ranks exist afterwards, all null.
    virtual void Clear();

    // Only this letter, as the primary one.
    void SetValue(const PatientOrientation::Enum& value);
    void SetValue(const Letter& letter);
    // Into the first null rank; nothing when all three are set.
    void Append(const PatientOrientation::Enum& value);
    // The letter of the rank, made when absent; a rank outside 0..2 gives the primary one.
    Letter& operator[](PatientOrientationRank::Enum rank);

    PatientOrientation::Enum GetPrimary() const;
    // Unknown for an absent letter or a rank outside 0..2.
    PatientOrientation::Enum GetLetter(PatientOrientationRank::Enum rank) const;
    bool Contains(const PatientOrientation::Enum& value) const;
    bool DoesNotContain(const PatientOrientation::Enum& value) const { return !Contains(value); }
    bool IsNull() const;

    // One letter per character, the first three; an unknown letter keeps its text.
    void FromString(const std::string& text);
    // The letters in rank order, nothing between them.
    std::string ToString() const;
    // "'AF' ('A' (Anterior), 'F' (Foot))".
    std::string ToDisplayString() const;
    // Every letter that is set replaced by its opposite, in the same rank.
    PatientOrientationSetDataType GetOpposite() const;

private:
    Letters m_Letters;
};

} // namespace Orvane::DataModule
