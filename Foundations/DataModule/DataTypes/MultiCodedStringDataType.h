#pragma once

#include <string>

#include "Common/TextHelpers.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule {

// Adds the DICOM text of the non-null elements.
template <typename T, typename Index>
class CoreMultiCodedStringDataType : public CoreMultiDataType<T, Index> {
public:
    // Null elements are skipped and do not move the position; nothing follows the last value.
    virtual std::string ToString(const std::string& separator) const {
        std::string text;
        Index last = Index();
        bool first = true;
        for (const auto& [index, element] : this->m_Values) {
            if (element.IsNull()) {
                continue;
            }
            this->AppendSeparators(text, separator, last, index, first);
            text += element.ToString();
            last = index;
            first = false;
        }
        return text;
    }
};

// How one piece of a multi-valued text becomes an element.
namespace MultiValueReading {
// Doubles: a piece that holds no number leaves a null element at its position.
inline void Read(NumberDataType<double>& element, const std::string& piece) {
    double value = 0.0;
    if (StringToDouble(piece, value)) {
        element.SetValue(value);
    }
}
// Integers: a piece without a number reads as 0.
inline void Read(NumberDataType<int>& element, const std::string& piece) {
    int value = 0;
    StringToNumber(piece, value);
    element.SetValue(value);
}
inline void Read(NumberDataType<unsigned int>& element, const std::string& piece) {
    unsigned int value = 0;
    StringToNumber(piece, value);
    element.SetValue(value);
}
// Plain narrow text (AE titles and the like): the piece as it is.
inline void Read(StringDataType& element, const std::string& piece) {
    element.SetValue(piece);
}
// Coded and text values read themselves.
template <typename T> void Read(T& element, const std::string& piece) {
    element.FromString(piece);
}
} // namespace MultiValueReading

// Reads the DICOM multi-valued text: values joined with "\", an empty position kept by a repeated
// separator. Position indices only: piece i goes to the element under i.
template <typename T, typename Index>
class MultiCodedStringDataType : public CoreMultiCodedStringDataType<T, Index> {
public:
    static inline const std::string DefaultSeparator = "\\";

    // Replaces the contents; returns the number of pieces.
    virtual std::size_t FromString(const std::string& text, const std::string& separator) {
        this->Clear();
        TextList pieces;
        const std::size_t count = Split(text, separator, pieces);
        for (std::size_t i = 0; i < count; ++i) {
            if (!pieces[i].empty()) {
                MultiValueReading::Read((*this)[static_cast<Index>(i)], pieces[i]);
            }
        }
        return count;
    }
    virtual std::size_t FromString(const std::string& text) { return FromString(text, DefaultSeparator); }
};

// A matrix of R x C doubles, kept row by row under the indices 0 .. R*C-1.
template <typename T, int R, int C> class MatrixDataType : public MultiCodedStringDataType<T, unsigned int> {
public:
    using List = MultiCodedStringDataType<T, unsigned int>;

    MatrixDataType() = default;
    MatrixDataType(const MatrixDataType&) = default;
    MatrixDataType& operator=(const MatrixDataType& other) {
        List::operator=(other);
        m_Rows = other.m_Rows;
        m_Columns = other.m_Columns;
        return *this;
    }
    // The values only: the matrix keeps its own shape.
    MatrixDataType& operator=(const List& values) {
        List::operator=(values);
        return *this;
    }

    int Rows() const { return m_Rows; }
    int Columns() const { return m_Columns; }

private:
    int m_Rows = R;
    int m_Columns = C;
};

} // namespace Orvane::DataModule
