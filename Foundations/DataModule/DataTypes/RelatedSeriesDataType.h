#pragma once

#include <string>

#include "DataTypes/CodeSequenceEnumeratedDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/PurposeOfReference.h"
#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

// A related series: its study and series UIDs and the purposes of the reference.
class RelatedSeriesDataType {
public:
    RelatedSeriesDataType() = default;
    RelatedSeriesDataType(const RelatedSeriesDataType& other);
    RelatedSeriesDataType& operator=(const RelatedSeriesDataType& other);
    virtual ~RelatedSeriesDataType();

    // Both UIDs missing; the purposes are not looked at.
    bool IsNull() const;
    bool IsModified() const;
    void SetModified(bool modified);
    void Clear();
    std::string ToString() const { return "WIP...."; }
    std::string ToDisplayString() const { return ToString(); }

    UIDDataType m_StudyInstanceUID;
    UIDDataType m_SeriesInstanceUID;
    CoreMultiDataType<CodeSequenceEnumeratedDataType<PurposeOfReference>, unsigned int> m_Purposes;
};

} // namespace Orvane::DataModule
