/*
 * Keeps the list of images a presentation state applies to and answers whether an image or frame
 * is on it. The overloads for adding narrow down to the one taking UIDs and a set of frame
 * numbers, which alone changes the list; those taking a row first read the UIDs from the row and
 * its series. The queries all run through one search over series and their images, differing only
 * in the test applied to a matching image.
 */
#include "DataSet/GrayscalePresentationStateDataRow.h"

#include "DataSet/OwningPatientDataSet.h"

namespace Orvane::DataModule {

namespace {

using SeriesReferences = CoreMultiDataType<SeriesReferenceDataType, unsigned int>;

// A single frame becomes a set with one entry under key 0: frame 5 gives 0 -> 5.
PresentationStateDataRow::FrameNumbers OneFrame(unsigned int frameNumber) {
    PresentationStateDataRow::FrameNumbers frames;
    frames[0].SetValue(frameNumber);
    return frames;
}

// An image referenced without frame numbers stands for all its frames, as in DICOM.
bool AppliesToFrame(const InstanceReferenceDataType& image, unsigned int frameNumber) {
    if (image.m_FrameNumbers.IsNull()) {
        return true;
    }
    // The keys only order the entries; the frame number is the value. With frames 1 and 3 stored,
    // 3 applies and 2 does not.
    for (const auto& entry : image.m_FrameNumbers.GetValues()) {
        if (entry.second == frameNumber) {
            return true;
        }
    }
    return false;
}

// Some image reference of some series holds the UID and passes the test.
template <typename Test>
bool AnyImage(const SeriesReferences& references, const UIDDataType& sopInstanceUID, Test test) {
    for (const auto& series : references.GetValues()) {
        for (const auto& image : series.second.m_Instances.GetValues()) {
            // A matching UID that fails the test does not end the search: the same image may be
            // referenced under another series with other frames.
            if (image.second.m_SOPInstanceUID == sopInstanceUID && test(image.second)) {
                return true;
            }
        }
    }
    return false;
}

// The key of the first series reference with this UID, or false.
bool FindSeries(const SeriesReferences& references, const UIDDataType& seriesInstanceUID, unsigned int& key) {
    for (const auto& series : references.GetValues()) {
        if (series.second.m_SeriesInstanceUID == seriesInstanceUID) {
            key = series.first;
            return true;
        }
    }
    return false;
}

// Past every key in use, so that no reference read with gaps in its keys is overwritten.
unsigned int NextKey(const SeriesReferences& references) {
    // Relies on the values being ordered by key, so the last entry has the highest. Keys 0 and 4
    // give 5, where the count of entries would give 2; an empty list starts at 0.
    const auto& values = references.GetValues();
    return values.empty() ? 0u : values.rbegin()->first + 1u;
}

} // namespace

GrayscalePresentationStateDataRow::GrayscalePresentationStateDataRow() {
    SetRowType(DataRowType::GrayscalePresentationState);
}

GrayscalePresentationStateDataRow::~GrayscalePresentationStateDataRow() {
    GrayscalePresentationStateDataRow::Clear(false);
}

void GrayscalePresentationStateDataRow::Clear(bool releaseCustomData) {
    // The references belong to this class, so they go even when the base values are to stay.
    m_ReferencedSeriesSequence.Clear();
    if (releaseCustomData) {
        PresentationStateDataRow::Clear(true);
    }
}

GrayscalePresentationStateDataRow&
GrayscalePresentationStateDataRow::operator=(const GrayscalePresentationStateDataRow& other) {
    if (this == &other) {
        return *this;
    }
    // Drops only this row's references; the base assignment below takes care of the inherited
    // values.
    GrayscalePresentationStateDataRow::Clear(false);
    m_ReferencedSeriesSequence = other.m_ReferencedSeriesSequence;
    PresentationStateDataRow::operator=(other);
    return *this;
}

bool GrayscalePresentationStateDataRow::AddReferencedImage(const UIDDataType& seriesInstanceUID,
                                                           const UIDDataType& sopInstanceUID,
                                                           const SOPClass::Enum& sopClass,
                                                           const FrameNumbers& frameNumbers) {
    // Refused before the series is looked up: a refusal leaves no series reference without images.
    if (sopInstanceUID.IsNull()) {
        return false;
    }
    unsigned int key = 0;
    if (FindSeries(m_ReferencedSeriesSequence, seriesInstanceUID, key)) {
        // Only the UID counts here, not the frames: once an image is referenced with frame 1,
        // adding it with frame 2 is refused and the reference keeps frame 1 alone. All frames of
        // an image must therefore come in one call. The same UID under a different series is not
        // noticed and is added there.
        if (m_ReferencedSeriesSequence.GetValue(key).ContainsInstance(sopInstanceUID)) {
            return false;
        }
    } else {
        key = NextKey(m_ReferencedSeriesSequence);
        // Indexing with the new key creates the series reference. Its UID has to be set at once,
        // since that is what later calls search by to put further images of the series under the
        // same key.
        m_ReferencedSeriesSequence[key].m_SeriesInstanceUID = seriesInstanceUID;
    }
    InstanceReferenceDataType image;
    image.m_SOPClass.SetValue(sopClass);
    image.m_SOPInstanceUID = sopInstanceUID;
    image.m_FrameNumbers = frameNumbers;
    return m_ReferencedSeriesSequence[key].AddInstance(image);
}

bool GrayscalePresentationStateDataRow::AddReferencedImage(const UIDDataType& seriesInstanceUID,
                                                           const UIDDataType& sopInstanceUID,
                                                           const SOPClass::Enum& sopClass,
                                                           const unsigned int& frameNumber) {
    return AddReferencedImage(seriesInstanceUID, sopInstanceUID, sopClass, OneFrame(frameNumber));
}

bool GrayscalePresentationStateDataRow::AddReferencedImage(const UIDDataType& seriesInstanceUID,
                                                           const UIDDataType& sopInstanceUID,
                                                           const SOPClass::Enum& sopClass) {
    // An empty set of frame numbers is what the frame query later reads as the whole image.
    return AddReferencedImage(seriesInstanceUID, sopInstanceUID, sopClass, FrameNumbers());
}

bool GrayscalePresentationStateDataRow::AddReferencedImage(const InstanceDataRow& image,
                                                           const FrameNumbers& frameNumbers) {
    // The lookup only follows the row's links; it changes nothing.
    const SeriesDataRow* series = GetInstanceSeries(const_cast<InstanceDataRow*>(&image));
    if (series == nullptr) {
        return false;
    }
    // From here on the row is no longer needed: the reference holds UIDs and the SOP class, not a
    // link to the row.
    return AddReferencedImage(series->m_SeriesInstanceUID, image.m_SOPInstanceUID, image.GetSOPClass(),
                              frameNumbers);
}

bool GrayscalePresentationStateDataRow::AddReferencedImage(const InstanceDataRow& image,
                                                           const unsigned int& frameNumber) {
    return AddReferencedImage(image, OneFrame(frameNumber));
}

bool GrayscalePresentationStateDataRow::AddReferencedImage(const InstanceDataRow& image) {
    return AddReferencedImage(image, FrameNumbers());
}

bool GrayscalePresentationStateDataRow::IsImageReferenced(const UIDDataType& sopInstanceUID,
                                                          const unsigned int& frameNumber) const {
    // For an image referenced with frames 1 and 3 this answers true for 3 and false for 2;
    // referenced without frames, it answers true for any number, as the image's real frame count
    // is not known here.
    return AnyImage(m_ReferencedSeriesSequence, sopInstanceUID,
                    [frameNumber](const InstanceReferenceDataType& image) {
                        return AppliesToFrame(image, frameNumber);
                    });
}

bool GrayscalePresentationStateDataRow::IsImageReferenced(const UIDDataType& sopInstanceUID) const {
    // The test accepts every reference, so an image counts as referenced even when only some of
    // its frames are.
    return AnyImage(m_ReferencedSeriesSequence, sopInstanceUID,
                    [](const InstanceReferenceDataType&) { return true; });
}

bool GrayscalePresentationStateDataRow::IsImageReferenced(const InstanceDataRow& image,
                                                          const unsigned int& frameNumber) const {
    // Only the row's SOP instance UID is compared, not its series. Unlike adding, the query
    // therefore also works for a row that has no series.
    return IsImageReferenced(image.m_SOPInstanceUID, frameNumber);
}

bool GrayscalePresentationStateDataRow::IsImageReferenced(const InstanceDataRow& image) const {
    return IsImageReferenced(image.m_SOPInstanceUID);
}

} // namespace Orvane::DataModule
