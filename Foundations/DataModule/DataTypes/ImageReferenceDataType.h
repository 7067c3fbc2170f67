#pragma once

#include <string>

#include "DataTypes/CodeSequenceEnumeratedDataType.h"
#include "DataTypes/InstanceReferenceDataType.h"
#include "DataTypes/PurposeOfReference.h"

namespace Orvane::DataModule {

// A reference to an image with the purpose of the reference.
class ImageReferenceDataType : public InstanceReferenceDataType {
public:
    ImageReferenceDataType() = default;
    ImageReferenceDataType(const ImageReferenceDataType& other);
    ImageReferenceDataType& operator=(const ImageReferenceDataType& other);
    ~ImageReferenceDataType() override;

    // The instance part only: a purpose alone makes no reference.
    bool IsNull() const { return InstanceReferenceDataType::IsNull(); }
    bool IsModified() const;
    void SetModified(bool modified);
    void Clear();
    // "WIP.... " and the purpose item's text.
    std::string ToString() const;
    std::string ToDisplayString() const { return ToString(); }

    CodeSequenceEnumeratedDataType<PurposeOfReference> m_Purpose;
};

} // namespace Orvane::DataModule
