/*
 * Stands in for the two receivers of a volume read: the 3D object that takes the voxels and the
 * channel that takes the messages. A test sets the object's switches before a load and reads its
 * recorded fields afterwards. The channel guards its entries with a mutex, and Take hands them
 * over and empties the list.
 */
#pragma once

#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "VolumeLoading/VeloVolumeDescription.h"
#include "VolumeLoading/VolumeMessageChannel.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace VolumeLoadingTest {

// A 3D object that records every call; it can refuse a slice or run an action at a slice.
class RecordingObject : public VeloMedicalObject3DCallback {
public:
    struct Allocation {
        int width = 0, height = 0, depth = 0, bits = 0;
        bool isSigned = false;
    };

    bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
        calls.push_back("AllocateVolume");
        allocation = {width, height, depth, bits, isSigned};
        // Bits are rounded up to whole bytes, so 12 bits take 2 bytes a voxel. Voxels of slices
        // that never arrive stay zero.
        voxels.assign(static_cast<size_t>(width) * height * depth * ((bits + 7) / 8), 0);
        return allocate;
    }
    bool SetSlice(int index, const void* data, int64_t byteCount) override {
        calls.push_back("SetSlice");
        sliceIndices.push_back(index);
        sliceBytes.push_back(byteCount);
        // Called after the index is recorded but before the copy: if the action throws, the slice
        // is listed and its voxels stay unset.
        if (atSlice)
            atSlice(index);
        // Holds only while all slices have the same byte count; a slice reaching past the end is
        // recorded but not copied.
        const size_t offset = static_cast<size_t>(index) * static_cast<size_t>(byteCount);
        if (offset + byteCount <= voxels.size())
            std::copy(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + byteCount,
                      voxels.begin() + offset);
        // A refused slice has been recorded and copied like the others.
        return index != refuseSlice;
    }
    bool SetDescription(const VeloVolumeDescription& value) override {
        calls.push_back("SetDescription");
        description = value;
        return true;
    }
    bool Reset() override {
        calls.push_back("Reset");
        return true;
    }

    bool allocate = true;
    // Slices count from 0, so -1 refuses none.
    int refuseSlice = -1;
    std::function<void(int)> atSlice;
    std::vector<std::string> calls;
    Allocation allocation;
    std::vector<int> sliceIndices;
    std::vector<int64_t> sliceBytes;
    std::vector<uint8_t> voxels;
    VeloVolumeDescription description;
};

// A message channel that keeps what reaches it, installed for the life of the object.
class RecordingChannel : public VolumeMessageChannel {
public:
    struct Entry {
        std::string text;
        double progress;
        bool queued;
    };
    // The token is the last member, so the entries and the mutex exist before Install can expose
    // this channel to messages.
    RecordingChannel() : m_Installation(Install(this)) {}
    // Released in the body, while the members that Post and Dispatch use are still alive.
    ~RecordingChannel() override { m_Installation.Release(); }
    void Post(const VeloMessage& message) override {
        std::lock_guard<std::mutex> lock(m_Mutex);
        entries.push_back({message.GetText(), message.GetProgress(), true});
    }
    void Dispatch(VeloMessage& message) override {
        std::lock_guard<std::mutex> lock(m_Mutex);
        entries.push_back({message.GetText(), message.GetProgress(), false});
    }
    // A second call returns just what arrived since the first.
    std::vector<Entry> Take() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<Entry> out;
        out.swap(entries);
        return out;
    }
    std::vector<Entry> entries;

private:
    std::mutex m_Mutex;
    Orvane::ServiceToken m_Installation;
};

} // namespace VolumeLoadingTest
