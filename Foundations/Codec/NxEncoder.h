#pragma once

#include "Codec/NxCodecProgress.h"

#include <string>

// The base of every encoder: takes the image's rows, in order, from GetRow and writes them into a
// stream. Rows have the layout of decoded rows with GetBitsAllocated bits per sample. A data source
// overrides GetRow and the three encode hooks. Every failure is a false result; nothing throws.
class NxEncoder {
public:
    explicit NxEncoder(NxCodecProgress* progress);
    NxEncoder(int width, int height, int channels, int bits, int bitsAllocated, NxCodecProgress* progress);
    virtual ~NxEncoder();
    NxEncoder(const NxEncoder&) = delete;
    NxEncoder& operator=(const NxEncoder&) = delete;

    // On success the caller owns the bytes and frees them with delete[]; on failure null and 0.
    virtual bool EncodeToMemory(unsigned char*& data, int& size) = 0;
    virtual bool EncodeToFile(const std::string& path) = 0;
    virtual bool CheckParameters();
    virtual bool ConfigureEncoder();
    // The base fills a test ramp.
    virtual bool GetRow(int row, void* buffer, int size);
    virtual bool StartEncode();
    virtual bool OnEncodeBegin();
    virtual bool WriteRow(int row, const void* data, int size);
    virtual bool OnEncodeEnd();
    virtual bool FinishEncode();
    virtual bool OnEncodeFailed();
    virtual int GetRowSize();
    // Low bits the format drops from each sample of a row; negative: zero bits it needs added below.
    virtual int GetSampleShift();

    void Clear();
    unsigned GetBitsAllocated() const;
    bool ReportProgress(int percent);
    bool EncodeRows();
    bool EncodeBody();
    bool Encode();
    void CopyParameters(const NxEncoder& other);

    int width = 0;
    int height = 0;
    int channels = 0;
    int bits = 0;
    int bitsAllocated = 0;
    std::string text;
    int optionFlag = 0;
    NxCodecProgress* progress = nullptr;
};
