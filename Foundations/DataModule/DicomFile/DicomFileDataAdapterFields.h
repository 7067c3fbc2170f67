#pragma once

// The two directions of the module mappings. Each module lists its attributes once, in a table: a
// function template over a direction and the row (`Fields& f, Row& row`) that names every attribute
// with the kind of mapping it takes. The reader walks the table reading each attribute into the row,
// the writer walks it writing each from the (const) row. What only one direction does stands in the
// table beside the attribute it serves: the older tags a read falls back on, the forms only written.
//
// Nested in the adapter, the directions reach its mapping steps; the tables only call them.
#include <cstdint>
#include <type_traits>

#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "DicomFile/TypedValueState.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// `To` as const as `From` is: the rows a table casts to keep the constness of the direction's row.
template <typename From, typename To>
using SameConst = std::conditional_t<std::is_const_v<From>, const To, To>;

class DicomFileDataAdapter::ModuleReader {
public:
    static constexpr bool Reads = true;

    // In the root data set, or in the item given as parent; the read flags of Fill decide whether the
    // large values are read.
    explicit ModuleReader(DicomFileDataAdapter& file, DicomDataElement* parent = nullptr,
                          std::int32_t readFlags = 0)
        : m_File(file), m_Parent(parent), m_ReadFlags(readFlags) {}

    // ---- What both directions map ----
    template <typename T> bool Value(std::int32_t id, T& value) {
        return m_File.ReadElementValue(id, value, m_Parent);
    }
    template <int R, int C>
    bool Matrix(std::int32_t id, MatrixDataType<NumberDataType<double>, R, C>& matrix) {
        return Value(id, AsList(matrix));
    }
    bool Texts(std::int32_t id, CoreMultiDataType<WStringDataType, unsigned int>& value) {
        return m_File.ReadTexts(id, value, m_Parent);
    }
    template <typename T> bool Sequence(std::int32_t id, CoreMultiDataType<T, unsigned int>& value) {
        return m_File.ReadSequence(id, value, m_Parent);
    }
    // A DA element and a TM element into one value, written back as both.
    bool DateTime(std::int32_t dateId, std::int32_t timeId, DateTimeDataType& value) {
        return m_File.ReadDateTimePair(dateId, timeId, value, m_Parent);
    }
    // The same pair read, written back as the date alone.
    bool Date(std::int32_t dateId, std::int32_t timeId, DateTimeDataType& value) {
        return DateTime(dateId, timeId, value);
    }
    // The standard Anatomic Region Sequence.
    bool Region(AnatomicRegionDataType& value) {
        return m_File.ReadAnatomicRegion(DicomAttributeId::AnatomicRegionSequence, value, m_Parent);
    }
    // A macro's sequence and its first item.
    template <typename T> bool MacroItem(std::int32_t id, SingleSequenceItemDataType<T>& slot) {
        return m_File.ReadMacroItem(id, slot, m_Parent);
    }
    // A frame's content macro, whose item every frame's groups hold.
    bool FrameContentItem(SingleSequenceItemDataType<FrameContentDataType>& slot) {
        return MacroItem(DicomAttributeId::FrameContentSequence, slot);
    }
    // The windows of a VOI LUT.
    bool Windows(CoreMultiDataType<WindowDataType, unsigned int>& windows);
    // The attributes of one macro item: a macro without any of them is absent.
    template <typename T, typename Body> bool Macro(T& value, Body body) {
        TypedValueState::MakeAbsent(value);
        return TypedValueState::KeepIfRead(value, body());
    }
    // A large value, read only when the read flags ask for a raw block.
    template <typename T> bool Block(std::int32_t id, T& value) {
        return (m_ReadFlags & (ReadIconBlock | ReadPixelBlock)) == 0 || Value(id, value);
    }
    // The groups of the frames of an enhanced volume, one item each.
    bool FrameGroupsRead(CoreMultiDataType<FunctionalGroups, unsigned int>& value) {
        return Sequence(DicomAttributeId::PerFrameFunctionalGroupsSequence, value);
    }
    // The enhanced volume's module, functional groups and all.
    bool XRay3DImage(XRay3DCraniofacialImageDataRow& row) {
        return m_File.ReadXRay3DCraniofacialImageModule(row);
    }
    bool CustomData(InstanceCustomDataType& value) {
        return m_File.ReadCustomData(DicomAttributeId::VantelCustomData,
                                     (m_ReadFlags & ReadCustomDataValues) != 0, value, m_Parent);
    }

    // ---- Groups written under a condition; read whatever the condition ----
    template <typename Body> bool WrittenIf(bool, Body body) { return body(); }
    // The maker's private values: written after their private creator, and only when there is one.
    template <typename Body> bool Private(bool, Body body) { return body(); }
    // The same with the creator of another maker's block.
    template <typename Body> bool PrivateOf(const char*, bool, Body body) { return body(); }

    // ---- One direction only ----
    template <typename Body> bool ReadOnly(Body body) { return body(); }
    template <typename Body> bool WriteOnly(Body) { return true; }
    // A value written as computed by the writer.
    template <typename T> bool Computed(std::int32_t, const T&) { return true; }
    // An empty sequence the writer adds.
    bool EmptySequence(std::int32_t) { return true; }
    // The current of the older milliampere attribute when the microampere one is missing.
    bool TubeCurrentFallBack(NumberDataType<double>& microampere) {
        return m_File.ReadTubeCurrentFallBack(microampere);
    }
    bool TubeCurrentInMilliampere(const NumberDataType<double>&) { return true; }
    // The exposure time in milliseconds, else the older integer one; written as both.
    bool ExposureTimeInMs(NumberDataType<double>& milliseconds) {
        return Value(DicomAttributeId::ExposureTimeInMs, milliseconds) &&
               (milliseconds.IsModified() || Value(DicomAttributeId::ExposureTime, milliseconds));
    }
    // The extended attribute, else the short one; written under the one the value fits.
    bool ExtendedOrShort(std::int32_t extendedId, std::int32_t shortId, NumberDataType<int>& value) {
        return m_File.ReadExtendedOrShort(extendedId, shortId, value);
    }
    // The decimal isocentre projection, else the centres of the pixels of the integer one; written as
    // both.
    bool IsocenterProjection(DecimalListDataType& projection);
    bool PixelSpacingFallBacks(PixelSpacingDataType& spacing,
                               CodedStringDataType<PixelSpacingCalibrationType::Enum>& calibrationType,
                               WStringDataType& calibrationDescription) {
        return m_File.ReadPixelSpacingFallBacks(spacing, calibrationType, calibrationDescription);
    }
    bool AnatomyFallBacks(AnatomicRegionDataType& region, ToothListDataType& structures) {
        return m_File.ReadAnatomyFallBacks(region, structures);
    }
    // A US-or-SS value read unsigned from an implicit VR file takes the sign of the pixels.
    bool PixelPaddingSign(NumberDataType<int>& value);

    DicomFileDataAdapter& File() { return m_File; }
    DicomDataElement* Parent() const { return m_Parent; }

private:
    DicomFileDataAdapter& m_File;
    DicomDataElement* m_Parent;
    std::int32_t m_ReadFlags;
};

class DicomFileDataAdapter::ModuleWriter {
public:
    static constexpr bool Reads = false;

    explicit ModuleWriter(DicomFileDataAdapter& file, DicomDataElement* parent = nullptr)
        : m_File(file), m_Parent(parent) {}

    template <typename T> bool Value(std::int32_t id, const T& value) {
        return m_File.WriteElementValue(id, value, m_Parent);
    }
    template <int R, int C>
    bool Matrix(std::int32_t id, const MatrixDataType<NumberDataType<double>, R, C>& matrix) {
        return Value(id, AsList(matrix));
    }
    bool Texts(std::int32_t id, const CoreMultiDataType<WStringDataType, unsigned int>& value) {
        return m_File.WriteTexts(id, value, m_Parent);
    }
    template <typename T> bool Sequence(std::int32_t id, const CoreMultiDataType<T, unsigned int>& value) {
        return m_File.WriteSequence(id, value, m_Parent);
    }
    bool DateTime(std::int32_t dateId, std::int32_t timeId, const DateTimeDataType& value) {
        return Value(dateId, value) && Value(timeId, value);
    }
    bool Date(std::int32_t dateId, std::int32_t, const DateTimeDataType& value) {
        return Value(dateId, value);
    }
    bool Region(const AnatomicRegionDataType& value) { return m_File.WriteAnatomicRegion(value, m_Parent); }
    template <typename T> bool MacroItem(std::int32_t id, const SingleSequenceItemDataType<T>& slot) {
        return m_File.WriteMacroItem(id, slot, m_Parent);
    }
    bool FrameContentItem(const SingleSequenceItemDataType<FrameContentDataType>& slot);
    bool Windows(const CoreMultiDataType<WindowDataType, unsigned int>& windows);
    template <typename T, typename Body> bool Macro(const T& value, Body body) {
        return TypedValueState::IsAbsent(value) || body();
    }
    template <typename T> bool Block(std::int32_t id, const T& value) { return Value(id, value); }
    bool FrameGroupsRead(const CoreMultiDataType<FunctionalGroups, unsigned int>&) { return true; }
    bool XRay3DImage(const XRay3DCraniofacialImageDataRow& row) {
        return m_File.WriteXRay3DCraniofacialImageModule(row);
    }
    bool CustomData(const InstanceCustomDataType& value) {
        return m_File.WriteCustomData(DicomAttributeId::VantelCustomData, value, m_Parent);
    }

    template <typename Body> bool WrittenIf(bool written, Body body) { return !written || body(); }
    template <typename Body> bool Private(bool present, Body body) {
        return !present || (m_File.WritePrivateCreator(m_Parent) && body());
    }
    template <typename Body> bool PrivateOf(const char* creator, bool present, Body body) {
        return !present ||
               (Value(DicomAttributeId::PrivateCreatorIdentifier, WStringDataType(std::string(creator))) &&
                body());
    }

    template <typename Body> bool ReadOnly(Body) { return true; }
    template <typename Body> bool WriteOnly(Body body) { return body(); }
    template <typename T> bool Computed(std::int32_t id, const T& value) { return Value(id, value); }
    bool EmptySequence(std::int32_t id) { return m_File.AddElement(id, m_Parent, true, 0) != nullptr; }
    bool TubeCurrentFallBack(const NumberDataType<double>&) { return true; }
    bool TubeCurrentInMilliampere(const NumberDataType<double>& microampere) {
        return m_File.WriteTubeCurrentInMilliampere(microampere);
    }
    bool ExposureTimeInMs(const NumberDataType<double>& milliseconds) {
        return m_File.WriteExposureTime(milliseconds) &&
               Value(DicomAttributeId::ExposureTimeInMs, milliseconds);
    }
    bool ExtendedOrShort(std::int32_t extendedId, std::int32_t shortId, const NumberDataType<int>& value);
    bool IsocenterProjection(const DecimalListDataType& projection) {
        return m_File.WriteIsocenterProjection(projection);
    }
    bool PixelSpacingFallBacks(const PixelSpacingDataType&,
                               const CodedStringDataType<PixelSpacingCalibrationType::Enum>&,
                               const WStringDataType&) {
        return true;
    }
    bool AnatomyFallBacks(const AnatomicRegionDataType&, const ToothListDataType&) { return true; }
    bool PixelPaddingSign(const NumberDataType<int>&) { return true; }

    DicomFileDataAdapter& File() { return m_File; }
    DicomDataElement* Parent() const { return m_Parent; }

private:
    DicomFileDataAdapter& m_File;
    DicomDataElement* m_Parent;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
