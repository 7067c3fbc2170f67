/*
 * Reads a file through a position of its own, which moves only when a whole read or a seek
 * succeeds.
 */
#include "Dicom/DicomFileSource.h"

DicomFileSource::DicomFileSource(FILE* file) : m_File(file) {
    if (m_File == nullptr || fseeko(m_File, 0, SEEK_END) != 0)
        return;
    const off_t size = ftello(m_File);
    // An empty file keeps size 0, so every read of one byte or more fails.
    if (size > 0 && fseeko(m_File, 0, SEEK_SET) == 0)
        m_Size = uint64_t(size);
}

bool DicomFileSource::Read(void* out, size_t count) {
    // m_Position never passes m_Size, so this difference cannot wrap, whereas m_Position + count
    // could.
    if (count > m_Size - m_Position)
        return false;
    if (count == 0)
        return true;
    if (std::fread(out, 1, count, m_File) != count) {
        fseeko(m_File, off_t(m_Position), SEEK_SET);
        return false;
    }
    m_Position += count;
    return true;
}

bool DicomFileSource::Seek(uint64_t position) {
    if (position > m_Size || fseeko(m_File, off_t(position), SEEK_SET) != 0)
        return false;
    m_Position = position;
    return true;
}
