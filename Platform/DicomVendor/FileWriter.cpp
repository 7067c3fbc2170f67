/*
 * Encodes a DICOM object into a temporary file through a chain of three objects: the toolkit
 * writes to the stream, the stream hands the bytes to the consumer, and the consumer passes them
 * to the file. A failed file write is kept as the consumer's status, which WriteFile checks beside
 * the toolkit's own condition before it commits or discards.
 */
#include "FileWriter.h"

#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcostrma.h>
#include <dcmtk/dcmdata/dcwcache.h>

#include "Win32/TemporaryFile.h"

namespace DicomVendor {

namespace {

// The toolkit's output end, writing into the temporary file.
class TemporaryFileConsumer : public DcmConsumer {
public:
    explicit TemporaryFileConsumer(Platform::Win32::TemporaryFile& file) : m_File(file) {}
    OFBool good() const override { return m_Status.good(); }
    OFCondition status() const override { return m_Status; }
    OFBool isFlushed() const override { return OFTrue; }
    // A constant 1073741824 bytes of room: the toolkit is not told that the file is full, as a
    // network buffer would tell it.
    offile_off_t avail() const override { return 1 << 30; }
    offile_off_t write(const void* buffer, offile_off_t length) override {
        // The first failure sticks: each later call takes 0 bytes, so nothing lands after a gap.
        if (m_Status.bad() || length <= 0)
            return 0;
        if (!m_File.Write(buffer, static_cast<size_t>(length))) {
            m_Status = EC_WrongStreamMode;
            return 0;
        }
        return length;
    }
    void flush() override {}

private:
    Platform::Win32::TemporaryFile& m_File;
    OFCondition m_Status = EC_Normal;
};

class TemporaryFileStream : public DcmOutputStream {
public:
    explicit TemporaryFileStream(TemporaryFileConsumer& consumer) : DcmOutputStream(&consumer) {}
};

} // namespace

bool WriteFile(DcmFileFormat& format, E_TransferSyntax syntax, bool part10, const std::string& path) {
    if (DcmMetaInfo* meta = format.getMetaInfo()) {
        // Done here because the write below runs with EWM_dontUpdateMeta, and before the temporary
        // file exists, so a failure leaves nothing to discard.
        if (meta->card() > 0 &&
            meta->computeGroupLengthAndPadding(EGL_withGL, EPD_noChange, EXS_LittleEndianExplicit,
                                               EET_ExplicitLength)
                .bad())
            return false;
    }
    Platform::Win32::TemporaryFile file(path, ".dcm.", ".part");
    if (!file.IsOpen())
        return false;
    TemporaryFileConsumer consumer(file);
    TemporaryFileStream stream(consumer);
    DcmWriteCache cache;
    OFCondition written = EC_Normal;
    if (part10) {
        // Resets the transfer state the elements keep, without which an object already read or
        // written could not be written again.
        format.transferInit();
        written = format.write(stream, syntax, EET_ExplicitLength, &cache, EGL_recalcGL, EPD_noChange, 0, 0,
                               0, EWM_dontUpdateMeta);
        format.transferEnd();
    } else if (DcmDataset* dataSet = format.getDataset()) {
        dataSet->transferInit();
        written = dataSet->write(stream, syntax, EET_ExplicitLength, &cache, EGL_recalcGL);
        dataSet->transferEnd();
    }
    stream.flush();
    if (written.bad() || !consumer.good() || !stream.isFlushed()) {
        file.Discard();
        return false;
    }
    return file.Commit();
}

} // namespace DicomVendor
