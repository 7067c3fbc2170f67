#pragma once

#include "DicomCodec/DicomCodecValueTypes.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSet;

// The default repertoire alone: the character set of the keys that hold no text of a set of their own.
const MultiCharSetDataType& DefaultCharacterSets();

// Single attributes moved between an own data set (a DICOMDIR record, the DICOMDIR's root) and
// typed values, each through a view of the element and the own element codec, texts in the
// character set given.
//
// A reader leaves the value as it was when the element is absent or has no value; otherwise the
// value decoded replaces it. A writer does nothing for a null value unless `always` is set; else
// it replaces any element of the attribute with a new one holding the encoded value, or no value
// at all for a null one (never a made-up default such as the UID a null UID reads as).
void ReadPersonName(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                    PersonNameDataType& value);
void ReadPersonNames(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                     CodecValue::PersonNameList& value);
void ReadText(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
              WStringDataType& value);
void ReadString(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                StringDataType& value);
void ReadUID(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
             UIDDataType& value);
void ReadDateTime(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                  DateTimeDataType& value);
// The date element's text gives the date; the time element's, when there is a date, the time.
void ReadDateAndTime(DicomAttributeId dateId, DicomAttributeId timeId, const MultiCharSetDataType& charSets,
                     const DicomDataSet& dataSet, DateTimeDataType& value);
void ReadInt(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
             NumberDataType<int>& value);
void ReadUInt(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
              NumberDataType<unsigned int>& value);
void ReadSex(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
             CodedStringDataType<Sex::Enum>& value);
void ReadModality(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                  CodedStringDataType<Modality::Enum>& value);
void ReadSOPClass(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                  CodedStringDataType<SOPClass::Enum>& value);
void ReadTransferSyntax(DicomAttributeId id, const MultiCharSetDataType& charSets,
                        const DicomDataSet& dataSet, CodedStringDataType<TransferSyntax::Enum>& value);
void ReadPhotometricInterpretation(DicomAttributeId id, const MultiCharSetDataType& charSets,
                                   const DicomDataSet& dataSet,
                                   CodedStringDataType<PhotometricInterpretation::Enum>& value);
void ReadImageType(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                   CodecValue::ImageTypeList& value);
void ReadCharacterSets(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
                       MultiCharSetDataType& value);

void WritePersonName(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                     const PersonNameDataType& value, DicomDataSet& dataSet);
void WritePersonNames(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                      const CodecValue::PersonNameList& value, DicomDataSet& dataSet);
void WriteText(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
               const WStringDataType& value, DicomDataSet& dataSet);
void WriteString(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                 const StringDataType& value, DicomDataSet& dataSet);
void WriteUID(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
              const UIDDataType& value, DicomDataSet& dataSet);
// The date of the value for a DA attribute, its time for a TM attribute, both otherwise.
void WriteDateTime(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                   const DateTimeDataType& value, DicomDataSet& dataSet);
void WriteInt(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
              const NumberDataType<int>& value, DicomDataSet& dataSet);
void WriteUInt(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
               const NumberDataType<unsigned int>& value, DicomDataSet& dataSet);
void WriteSex(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
              const CodedStringDataType<Sex::Enum>& value, DicomDataSet& dataSet);
void WriteModality(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                   const CodedStringDataType<Modality::Enum>& value, DicomDataSet& dataSet);
void WriteSOPClass(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                   const CodedStringDataType<SOPClass::Enum>& value, DicomDataSet& dataSet);
void WriteTransferSyntax(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                         const CodedStringDataType<TransferSyntax::Enum>& value, DicomDataSet& dataSet);
void WritePhotometricInterpretation(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                                    const CodedStringDataType<PhotometricInterpretation::Enum>& value,
                                    DicomDataSet& dataSet);
void WriteImageType(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                    const CodecValue::ImageTypeList& value, DicomDataSet& dataSet);
void WriteCharacterSets(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                        const MultiCharSetDataType& value, DicomDataSet& dataSet);
void WriteBytes(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                const CodecValue::ByteList& value, DicomDataSet& dataSet);

// Whether the text can be written in the character sets without losing a character: an empty
// text always can; any other must come back whole when its encoding is read again.
bool IsPersonNameRepresentable(const PersonNameDataType& name, const MultiCharSetDataType& charSets);
bool IsTextRepresentable(const WStringDataType& text, const MultiCharSetDataType& charSets);
// The same for every name of the list (true for an empty list).
bool ArePersonNamesRepresentable(const MultiCharSetDataType& charSets, CodecValue::PersonNameList& names);

// A walk over a list of names with the list's own cursor; the name is emptied first, and false
// tells that the walk is at its end.
bool FirstPersonName(CodecValue::PersonNameList& names, PersonNameDataType& name);
bool NextPersonName(CodecValue::PersonNameList& names, PersonNameDataType& name);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
