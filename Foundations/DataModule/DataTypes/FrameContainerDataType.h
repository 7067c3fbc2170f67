#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "DataTypes/CoreDataType.h"
#include "DataTypes/Interlacing.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PointerDataType.h"

namespace Orvane::DataModule {

// The frames of one image, numbered from 0 (not necessarily contiguous), each a set of planes,
// with the pixel attributes all frames share. Copies share the pixel memory.
class FrameContainerDataType {
public:
    class Frame {
    public:
        Frame(const Frame&) = delete;
        // Shares the source's non-null planes; number and container stay.
        Frame& operator=(const Frame& other);

        uint32_t GetNumber() const { return m_Number; }

        // The container's attributes; a null attribute for a frame of no container.
        const NumberDataType<unsigned int>& GetRows() const;
        const NumberDataType<unsigned int>& GetColumns() const;
        const NumberDataType<int>& GetRowPitch() const;
        const NumberDataType<unsigned int>& GetBitsAllocated() const;
        const NumberDataType<unsigned int>& GetBitsStored() const;
        const NumberDataType<unsigned int>& GetSamplesPerPixel() const;
        const CoreDataType<Interlacing::Enum>& GetInterlacing() const;
        const CoreDataType<bool>& GetEncapsulated() const;
        const CoreDataType<bool>& GetSigned() const;

        // Planar frames answer the plane under the index; interleaved ones (interlacing null or
        // not Planar) always plane 0, which holds every sample. A plane too short for the
        // container's rows and pitch is not handed out (null): readers step rows by the pitch.
        void* GetPlane(uint32_t index);
        const void* GetPlane(uint32_t index) const;
        int32_t GetPlaneSize(uint32_t index) const;
        bool SetPlane(void* pointer, int32_t size, uint32_t index, bool owns);
        const PointerDataType* GetPlaneEntry(uint32_t index) const;
        int64_t GetDataSize() const;
        // Copies planes 0 to 3 one after the other into out, each cut to what is left of size;
        // returns the bytes copied. A frame's data size counts every plane, so size bounds the whole.
        int64_t CopyPlanes(uint8_t* out, int64_t size) const;
        void SetOwnership(bool owns);
        // Also true when a plane is too short for the container's rows and pitch.
        bool IsIncomplete() const;
        void Clear();

    private:
        // The bytes of an unencapsulated plane must cover rows x |pitch|; without rows or pitch
        // nothing can be said yet.
        bool IsShort(const PointerDataType& plane) const;
        friend class FrameContainerDataType;
        Frame(uint32_t number, const FrameContainerDataType* container)
            : m_Number(number), m_Container(container) {}
        const PointerDataType* FindPlane(uint32_t index) const;

        uint32_t m_Number;
        const FrameContainerDataType* m_Container;
        std::map<uint32_t, std::unique_ptr<PointerDataType>> m_Planes;
    };

    FrameContainerDataType() = default;
    FrameContainerDataType(const FrameContainerDataType& other);
    FrameContainerDataType& operator=(const FrameContainerDataType& other);
    virtual ~FrameContainerDataType() = default;

    virtual void SetNull();
    void Clear();

    // Replaces a frame of the same number; null when it cannot be made.
    Frame* AddFrame(uint32_t number);
    bool RemoveFrame(uint32_t number);
    const Frame* GetFrame(uint32_t number) const;
    Frame* FindFrame(uint32_t number);
    bool HasFrame(uint32_t number) const { return m_Frames.count(number) != 0; }
    // Highest frame number + 1: what users take as the number of frames.
    uint32_t GetFrameBound() const;
    uint32_t GetFrameCount() const { return static_cast<uint32_t>(m_Frames.size()); }
    // The numbers of the frames held, ascending: a walk that costs the frames, not the bound.
    std::vector<uint32_t> GetFrameNumbers() const;
    // True when a frame below the bound is missing or incomplete, or a needed attribute is null.
    bool IsIncomplete() const;
    void SetOwnership(bool owns);
    bool IsPresent() const { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    // Adds the frames of other (all for frame -1, else that one as frame 0) sharing their buffers,
    // and takes its attributes. Does not empty this container first.
    void CopyFrom(const FrameContainerDataType& other, int frame);
    // Empties this container, then CopyFrom; false (and a null container) when frame is missing.
    bool Assign(const FrameContainerDataType& other, int frame);

    NumberDataType<unsigned int> m_Rows;
    NumberDataType<unsigned int> m_Columns;
    // Negative: the rows of each plane are stored bottom-up.
    NumberDataType<int> m_RowPitch;
    NumberDataType<unsigned int> m_BitsAllocated;
    NumberDataType<unsigned int> m_BitsStored;
    NumberDataType<unsigned int> m_SamplesPerPixel;
    CoreDataType<Interlacing::Enum> m_Interlacing;
    CoreDataType<bool> m_Encapsulated;
    CoreDataType<bool> m_Signed;

private:
    std::map<uint32_t, std::unique_ptr<Frame>> m_Frames;
    bool m_Present = false;
};

} // namespace Orvane::DataModule
