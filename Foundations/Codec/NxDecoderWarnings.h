#pragma once

#include <string>

// What the decoders of a thread said about the data of the streams they decoded. A library that meets
// corrupt data (an entropy segment cut short or damaged) warns and decodes around it, filling what it
// could not read: the frame then holds samples the file does not. A watch counts such warnings on its
// own thread from its making on; a caller that must not show a frame so decoded keeps one over the
// decode. Watches nest: each counts every warning given while it lives. A watch is used on the thread
// that made it.
class NxDecoderWarningWatch {
public:
    NxDecoderWarningWatch();
    ~NxDecoderWarningWatch();
    NxDecoderWarningWatch(const NxDecoderWarningWatch&) = delete;
    NxDecoderWarningWatch& operator=(const NxDecoderWarningWatch&) = delete;

    int Count() const { return m_Count; }
    // The text of the first warning; empty without one.
    const std::string& First() const { return m_First; }

private:
    friend void NxReportDecoderWarning(const char* text);

    int m_Count = 0;
    std::string m_First;
};

// A decoder's warning about the data it decodes, for the watches of the calling thread.
void NxReportDecoderWarning(const char* text);
