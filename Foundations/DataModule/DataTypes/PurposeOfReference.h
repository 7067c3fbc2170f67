#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// Why an image or series is referenced (DCM codes), the items of the Purpose of Reference Code
// Sequence. A class of static functions for the code sequence value types.
struct PurposeOfReference {
    enum Enum : int32_t {
        Unknown = 0,
        SimultaneouslyAcquired,
        SameAnatomy,
        SameIndication,
        ForAttenuationCorrection,
        Localizer,
        BiopsyLocalizer,
        OtherPartialViews,
        OtherImageOfBiplanePair,
        OtherImageOfStereoscopicPair,
        ImagesRelatedToStandaloneObject,
        Spectroscopy,
        AnatomicImage,
        FunctionalImage,
        SpectralFilteredImage,
        DeviceLocalizer,
        AcquisitionFramesCorrespondingToVolume,
        VolumeCorrespondingToSpatiallyRelatedAcquisitionFrames,
        TemporalPredecessor,
        TemporalSuccessor,
        UncompressedPredecessor,
        MaskImageForImageProcessingOperation,
        SourceImageForImageProcessingOperation,
        SourceImageForMontage,
        LossyCompressedPredecessor,
        ForProcessingPredecessor,
    };
    static constexpr int32_t RowCount = 26;

    // The code value of 1..25; the fallback otherwise.
    static std::string ToCodeValue(const Enum& value, const std::string& fallback);
    // "DCM" for 1..25; the empty text otherwise.
    static std::string ToCodingSchemeDesignator(const Enum& value);
    // The code meaning of 1..25; "Unknown" otherwise.
    static std::string ToCodeMeaning(const Enum& value);
    // Exact and case-sensitive, in value order; "??" and every other text give Unknown.
    static Enum FromCodeValue(const std::string& text);
};

} // namespace Orvane::DataModule
