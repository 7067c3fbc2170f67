// The image pixel module of the file adapter beyond its pixel data: the look-up tables (modality,
// VOI and palette), the rescale and the windows; and the writing of the whole module, of an image
// in the root data set and of its icon in the Icon Image Sequence.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/LUTDataType.h"
#include "DataTypes/VOILUTDataType.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DataTransformerEncoder.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;
using DataTransformerModule::DataTransformerEncoder;

namespace {

// The number of values a 16-bit word can take. Adding or subtracting it moves a number between the
// unsigned and the signed reading of the same bits, and half of it, 32768, is the first word that
// is negative when signed.
constexpr std::int32_t WordRange = 65536;

// A null representation counts as unsigned, so an image that states none has its words read and
// written as US.
bool IsSigned(const CodedNumberDataType<PixelRepresentation::Enum>& representation) {
    return !representation.IsNull() && representation.GetValue() == PixelRepresentation::TwosComplement;
}

// The value representation of a US-or-SS attribute of an image of that representation.
std::int32_t WordVR(bool isSigned) {
    return isSigned ? ValueRepresentation::SS : ValueRepresentation::US;
}

// The descriptor and data attributes of a palette colour.
struct PaletteAttributes {
    std::int32_t descriptor;
    std::int32_t data;
};

PaletteAttributes PaletteOf(PaletteColor::Enum colour) {
    switch (colour) {
    case PaletteColor::Green:
        return {Id::GreenPaletteColorLookupTableDescriptor, Id::GreenPaletteColorLookupTableData};
    case PaletteColor::Blue:
        return {Id::BluePaletteColorLookupTableDescriptor, Id::BluePaletteColorLookupTableData};
    // Red shares this branch with any other enumerator, so a colour added to the enumeration would
    // be given the red attributes until it has a case of its own.
    default:
        return {Id::RedPaletteColorLookupTableDescriptor, Id::RedPaletteColorLookupTableData};
    }
}

constexpr PaletteColor::Enum PaletteColours[] = {PaletteColor::Red, PaletteColor::Green, PaletteColor::Blue};

// A 16-bit word read with whatever sign its VR gave it, as an unsigned number.
int Unsigned(int word) {
    // A word read as SS -1 becomes 65535 and -32768 becomes 32768; a word that is not negative is
    // already right and passes unchanged.
    return word < 0 ? word + WordRange : word;
}

// The three descriptor values as they are meant: the number of entries and the bits unsigned, the
// first mapped value with the sign of the image's pixels. False unless all three are there.
bool TakeDescriptor(const CodecValue::IntList& words, bool isSigned, LUTDataType& lut) {
    // All three positions are checked before the table is touched, so a descriptor with a missing
    // value leaves it as the caller cleared it.
    for (unsigned int position = 0; position < 3; ++position) {
        if (words.GetValue(position).IsNull()) {
            return false;
        }
    }
    int first = words.GetValue(1).GetValue();
    // In a signed image a first value read as US 64512 is meant as 64512 - 65536 = -1024. One read
    // as SS is already -1024, lies below the limit and stays as it is.
    if (isSigned && first >= WordRange / 2) {
        first -= WordRange;
    } else if (!isSigned) {
        // The opposite case: an unsigned image whose first value came as SS -1024 gets 64512 back.
        first = Unsigned(first);
    }
    // The entry count and the bits never follow the sign of the pixels: 40000 entries read as SS
    // -25536 are 40000 again. The answer of SetDescriptor is passed on, so a descriptor it turns
    // down counts like an incomplete one.
    return lut.SetDescriptor(NumberDataType<int>(Unsigned(words.GetValue(0).GetValue())), NumberDataType<int>(first),
                             NumberDataType<int>(Unsigned(words.GetValue(2).GetValue())));
}

// LUT data is US or OW whatever element it came from (an 8-bit table compacted on reading, a table
// of an implicit VR file): written as bytes it would be a VR that other readers refuse.
PointerDataType AsWords(const PointerDataType& data) {
    PointerDataType words(data);
    words.SetFromOW(true);
    return words;
}

// Puts the words in the order TakeDescriptor expects: entries, first mapped value, bits. The
// numbers keep their sign here; the callers choose US or SS for them from the table's own
// IsDescriptorSigned.
CodecValue::IntList DescriptorWords(const LUTDataType& lut) {
    int entries = 0;
    int first = 0;
    int bits = 0;
    lut.GetDescriptor(entries, first, bits);
    CodecValue::IntList words;
    words[0].SetValue(entries);
    words[1].SetValue(first);
    words[2].SetValue(bits);
    return words;
}

} // namespace

void DicomFileDataAdapter::ApplyPixelRepresentation(
    NumberDataType<int>& value, const CodedNumberDataType<PixelRepresentation::Enum>& representation) {
    // Only 32768 to 65535 is moved: 65535 becomes -1, while 32767 and numbers already negative
    // stay. A second call on the same value therefore changes nothing.
    if (!value.IsNull() && IsSigned(representation) && value.GetValue() >= WordRange / 2 &&
        value.GetValue() < WordRange) {
        // The flag is saved and put back around SetValue, because reading the same bits with
        // another sign is not an edit of the value.
        const bool modified = value.IsModified();
        value.SetValue(value.GetValue() - WordRange);
        value.SetModified(modified);
    }
}

// ---- Reading ----

bool DicomFileDataAdapter::ReadLookupTable(LUTDataType& lut, DicomDataElement* item,
                                           const CodedNumberDataType<PixelRepresentation::Enum>& representation) {
    // The table is emptied before anything else, so one that is reused keeps nothing of an earlier
    // read, and a null item leaves it empty and unmodified, which counts as success.
    lut.Clear();
    lut.SetModified(false);
    if (item == nullptr) {
        return true;
    }
    CodecValue::IntList descriptor;
    // The result of this read is not looked at; TakeDescriptor decides by the values that arrived.
    // Without a usable descriptor the data could not be interpreted, so the table stays without
    // data and the read goes on as a success.
    ReadElementValue(Id::LUTDescriptor, descriptor, item);
    if (!TakeDescriptor(descriptor, IsSigned(representation), lut)) {
        return true;
    }
    const bool read = ReadElementValue(Id::LUTExplanation, lut.m_Explanation, item) &&
                      ReadElementValue(Id::LUTData, lut.m_Data, item) &&
                      ReadElementValue(Id::ModalityLUTType, lut.m_LUTType, item);
    // Comes after the data has been read, and also runs when one of the reads above failed; the
    // failure itself is still returned.
    lut.FinishDataRead(representation);
    return read;
}

// Works as ReadLookupTable does, but a palette colour has no sequence item: its descriptor and
// data are attributes of the parent itself, one pair per colour, with no explanation or type.
bool DicomFileDataAdapter::ReadPaletteLookupTable(LUTDataType& lut, PaletteColor::Enum colour, DicomDataElement* parent,
                                                  const CodedNumberDataType<PixelRepresentation::Enum>& representation) {
    lut.Clear();
    lut.SetModified(false);
    const PaletteAttributes attributes = PaletteOf(colour);
    CodecValue::IntList descriptor;
    ReadElementValue(attributes.descriptor, descriptor, parent);
    if (!TakeDescriptor(descriptor, IsSigned(representation), lut)) {
        return true;
    }
    const bool read = ReadElementValue(attributes.data, lut.m_Data, parent);
    lut.FinishDataRead(representation);
    return read;
}

// Touches only the window list of the VOI LUT; the function is read by the callers. The frame VOI
// LUT macro relies on this when it passes a local VOILUTDataType and takes just the windows out of
// it.
bool DicomFileDataAdapter::ReadWindows(VOILUTDataType& voi, DicomDataElement* parent) {
    auto& windows = voi.m_Windows;
    windows.Clear();
    windows.SetModified(false);
    CodecValue::DoubleList centres;
    CodecValue::DoubleList widths;
    CodecValue::WStringList explanations;
    const bool read = ReadElementValue(Id::WindowCenter, centres, parent) &&
                      ReadElementValue(Id::WindowWidth, widths, parent) &&
                      ReadElementValue(Id::WindowCenterAndWidthExplanation, explanations, parent);
    // Centres and widths that do not pair up make no window at all.
    if (!read || centres.Count() != widths.Count()) {
        // Two centres with one width leave the list empty and unmodified, yet return true, so the
        // rest of the module is still read. Only a failed element read returns false.
        return read;
    }
    // A window keeps the position its values have in the file: if the second of three centres is
    // null, the windows stand at 0 and 2. The explanation is looked up by the same position, so it
    // stays with its window.
    for (const auto& [position, centre] : centres.GetValues()) {
        const NumberDataType<double>& width = widths.GetValue(position);
        if (centre.IsNull() || width.IsNull()) {
            continue;
        }
        WindowDataType& window = windows[position];
        window.m_Center = centre;
        window.m_Width = width;
        window.m_Explanation = explanations.GetValue(position);
    }
    windows.SetModified(centres.IsModified() && widths.IsModified());
    return true;
}

// The pixel representation must have been read into the pixels before this call, since it decides
// the sign of the first mapped value in each table. An icon has only its palette read; its
// modality and VOI members are left untouched.
bool DicomFileDataAdapter::ReadImagePixelLookups(ImagePixelDataType& pixels, DicomDataElement* parent) {
    const CodedNumberDataType<PixelRepresentation::Enum>& representation = pixels.m_PixelRepresentation;
    if (!pixels.m_Icon) {
        std::unique_ptr<DicomDataElement> modality = FindElement(Id::ModalityLUTSequence, parent, 0);
        std::unique_ptr<DicomDataElement> modalityItem = modality ? GetItem(modality.get(), 0) : nullptr;
        RescaleDataType& rescale = pixels.m_ModalityLUT.m_Rescale;
        // Without the sequence or its item the pointer is null, and the call then merely clears
        // the table left from before.
        if (!ReadLookupTable(pixels.m_ModalityLUT.m_LUT, modalityItem.get(), representation) ||
            !ReadElementValue(Id::RescaleIntercept, rescale.m_Intercept, parent) ||
            !ReadElementValue(Id::RescaleSlope, rescale.m_Slope, parent) ||
            !ReadElementValue(Id::RescaleType, rescale.m_Type, parent)) {
            return false;
        }
        auto& tables = pixels.m_VOILUT.m_LUTs;
        tables.Clear();
        tables.SetModified(false);
        if (std::unique_ptr<DicomDataElement> voi = FindElement(Id::VOILUTSequence, parent, 0)) {
            // Set as soon as the sequence is found, so a sequence without items gives an empty but
            // modified list, distinct from an absent sequence.
            tables.SetModified(true);
            // The number of items is not known beforehand; the first index that yields no item
            // ends the loop.
            for (std::uint32_t index = 0;; ++index) {
                std::unique_ptr<DicomDataElement> item = GetItem(voi.get(), index);
                if (!item) {
                    break;
                }
                if (!ReadLookupTable(tables[index], item.get(), representation)) {
                    return false;
                }
            }
        }
        if (!ReadWindows(pixels.m_VOILUT, parent) ||
            !ReadElementValue(Id::VOILUTFunction, pixels.m_VOILUT.m_Function, parent)) {
            return false;
        }
    }
    auto& palette = pixels.m_PaletteColorLUTs;
    palette.Clear();
    palette.SetModified(false);
    // The red data stands for the whole palette: without it green and blue are not looked at, and
    // the list stays empty and unmodified.
    if (!FindElement(Id::RedPaletteColorLookupTableData, parent, 0)) {
        return true;
    }
    bool whole = true;
    for (const PaletteColor::Enum colour : PaletteColours) {
        if (!ReadPaletteLookupTable(palette[colour], colour, parent, representation)) {
            return false;
        }
        // A colour without a complete descriptor is read successfully but stays null. One such
        // colour is enough to leave the palette unmarked, though the tables already read remain in
        // the list.
        whole = whole && !palette[colour].IsNull();
    }
    // A palette is one only with all three colours.
    palette.SetModified(whole);
    return true;
}

// ---- Writing ----

bool DicomFileDataAdapter::WriteLookupTable(const std::int32_t& sequenceId, const LUTDataType& lut,
                                            DicomDataElement* parent) {
    // A table has three states here: null and unmodified writes nothing, null but modified writes
    // the bare sequence, and any other is written as an item.
    if (lut.IsNull() && !lut.IsModified()) {
        return true;
    }
    // An empty but modified table is its sequence without items.
    std::unique_ptr<DicomDataElement> item = AddElement(sequenceId, parent, lut.IsNull(), 0);
    if (!item) {
        return false;
    }
    if (lut.IsNull()) {
        return true;
    }
    return WriteElementValue(Id::LUTDescriptor, DescriptorWords(lut), WordVR(lut.IsDescriptorSigned()), item.get()) &&
           WriteElementValue(Id::LUTExplanation, lut.m_Explanation, item.get()) &&
           WriteElementValue(Id::LUTData, AsWords(lut.m_Data), item.get()) &&
           WriteElementValue(Id::ModalityLUTType, lut.m_LUTType, item.get());
}

bool DicomFileDataAdapter::WritePaletteLookupTable(PaletteColor::Enum colour, const LUTDataType& lut,
                                                   DicomDataElement* parent) {
    if (lut.IsNull() && !lut.IsModified()) {
        return true;
    }
    const PaletteAttributes attributes = PaletteOf(colour);
    return WriteElementValue(attributes.descriptor, DescriptorWords(lut), WordVR(lut.IsDescriptorSigned()), parent) &&
           WriteElementValue(attributes.data, AsWords(lut.m_Data), parent);
}

bool DicomFileDataAdapter::WriteWindows(const VOILUTDataType& voi, DicomDataElement* parent) {
    const auto& windows = voi.m_Windows;
    if (windows.IsNull() && !windows.IsModified()) {
        return true;
    }
    CodecValue::DoubleList centres;
    CodecValue::DoubleList widths;
    unsigned int position = 0;
    for (const auto& entry : windows.GetValues()) {
        // Null windows are left out and the position advances only for those written, so windows
        // at 0 and 2 go out as values 0 and 1. Centres and widths thus keep equal counts, which
        // ReadWindows needs to pair them.
        if (entry.second.IsNull()) {
            continue;
        }
        centres[position] = entry.second.m_Center;
        widths[position] = entry.second.m_Width;
        ++position;
    }
    // The two lists are local, so they take over the flag of the window list; a list that was
    // emptied on purpose reaches the element writer as modified.
    centres.SetModified(windows.IsModified());
    widths.SetModified(windows.IsModified());
    return WriteElementValue(Id::WindowCenter, centres, parent) && WriteElementValue(Id::WindowWidth, widths, parent);
}

bool DicomFileDataAdapter::WriteImagePixelLookups(const ImagePixelDataType& pixels, DicomDataElement* parent) {
    if (!pixels.m_Icon) {
        const RescaleDataType& rescale = pixels.m_ModalityLUT.m_Rescale;
        if (!WriteLookupTable(Id::ModalityLUTSequence, pixels.m_ModalityLUT.m_LUT, parent) ||
            !WriteElementValue(Id::RescaleIntercept, rescale.m_Intercept, parent) ||
            !WriteElementValue(Id::RescaleSlope, rescale.m_Slope, parent) ||
            !WriteElementValue(Id::RescaleType, rescale.m_Type, parent)) {
            return false;
        }
        for (const auto& entry : pixels.m_VOILUT.m_LUTs.GetValues()) {
            if (!WriteLookupTable(Id::VOILUTSequence, entry.second, parent)) {
                return false;
            }
        }
        // For the enhanced X-ray volume these root elements are temporary:
        // WriteXRay3DCraniofacialImageModule moves the windows and rescale to the shared groups
        // and removes them here, so it has to run after this module.
        if (!WriteWindows(pixels.m_VOILUT, parent) ||
            !WriteElementValue(Id::VOILUTFunction, pixels.m_VOILUT.m_Function, parent)) {
            return false;
        }
    }
    const auto& palette = pixels.m_PaletteColorLUTs;
    if (palette.IsNull() && !palette.IsModified()) {
        return true;
    }
    // A single colour that is null and unmodified is passed over by the call itself.
    for (const PaletteColor::Enum colour : PaletteColours) {
        if (!WritePaletteLookupTable(colour, palette.GetValue(colour), parent)) {
            return false;
        }
    }
    return true;
}

bool DicomFileDataAdapter::WriteImagePixelModule(const ImagePixelDataType& pixels) {
    // Null when there is no transformer or it is of another kind; the frames are then written with
    // a null encoder, and an icon gets no encoder of its own.
    const auto* encoder = dynamic_cast<const DataTransformerEncoder*>(GetTransformer());
    std::unique_ptr<DicomDataElement> item;
    // Declared outside the icon branch because the plain encoder pointer may refer to it until the
    // frames are written.
    std::unique_ptr<DataTransformerEncoder> iconEncoder;
    if (pixels.m_Icon) {
        // One item, replacing the icon of a file being rewritten.
        RemoveElement(Id::IconImageSequence);
        item = AddElement(Id::IconImageSequence, nullptr, false, 0);
        if (!item) {
            return false;
        }
        // Viewers of the icon need not decode a compressed stream: a JPEG-family image keeps a
        // native icon.
        if (encoder != nullptr) {
            const TransferSyntax::Enum syntax =
                encoder->IsJpegFamily() ? TransferSyntax::ExplicitVRLittleEndian : encoder->GetTransferSyntax();
            // The icon's encoder is created from the icon's own pixels, not borrowed from the
            // image. If none can be made for the syntax, the module fails.
            iconEncoder = DataTransformerEncoder::Create(pixels, syntax);
            if (!iconEncoder) {
                return false;
            }
            encoder = iconEncoder.get();
        }
    }
    // Null for an image, which places the elements in the root data set; for an icon it points
    // into the sequence item, which the owner above keeps alive to the end of the method.
    DicomDataElement* parent = item.get();
    // The smallest and largest pixel values are US or SS according to the pixels: a smallest value
    // of -1024 in a signed image has to go out as SS.
    const std::int32_t wordVR = WordVR(IsSigned(pixels.m_PixelRepresentation));
    const bool description =
        WriteElementValue(Id::SamplesPerPixel, pixels.m_SamplesPerPixel, parent) &&
        WriteElementValue(Id::PhotometricInterpretation, pixels.m_PhotometricInterpretation, parent) &&
        WriteElementValue(Id::Rows, pixels.m_Rows, parent) && WriteElementValue(Id::Columns, pixels.m_Columns, parent) &&
        WriteElementValue(Id::BitsAllocated, pixels.m_BitsAllocated, parent) &&
        WriteElementValue(Id::BitsStored, pixels.m_BitsStored, parent) &&
        WriteElementValue(Id::HighBit, pixels.m_HighBit, parent) &&
        WriteElementValue(Id::PixelRepresentation, pixels.m_PixelRepresentation, parent) &&
        WriteElementValue(Id::PlanarConfiguration, pixels.m_PlanarConfiguration, parent) &&
        WriteElementValue(Id::PixelAspectRatio, pixels.m_PixelAspectRatio, parent) &&
        WriteElementValue(Id::SmallestImagePixelValue, pixels.m_SmallestPixelValue, wordVR, parent) &&
        WriteElementValue(Id::LargestImagePixelValue, pixels.m_LargestPixelValue, wordVR, parent);
    if (!description) {
        return false;
    }
    // Without frames the pixel data goes out as a plain element value and the encoder is not used;
    // with frames each goes through the frame writer.
    const bool data = pixels.m_Frames.GetFrameCount() == 0
                          ? WriteElementValue(Id::PixelData, pixels.m_PixelData, parent)
                          : WritePixelDataFrames(Id::PixelData, pixels.m_Frames, parent, encoder);
    // The look-up tables follow only once the pixel data is written. They go to the same parent,
    // so an icon's palette ends up inside its item.
    return data && WriteImagePixelLookups(pixels, parent);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
