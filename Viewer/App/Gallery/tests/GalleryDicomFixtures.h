#pragma once

#include "DicomDump.h"
#include "DicomFixtures.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdio>
#include <string>

// DICOM images for the gallery's tests, written by dump2dcm: a CT image and an X-ray 3D image of any
// number of frames, of 2 x 2 pixels each, sample i holding 100 (i + 1).
namespace GalleryTest {

const char* const SeriesUid = "1.2.826.0.1.3680043.2.1143.123.3";

inline std::string Item(const std::string& body) {
    return "(fffe,e000) na (Item with undefined length)\n" + body + "(fffe,e00d) na (ItemDelimitationItem)\n";
}
inline std::string Sequence(const char* tag, const std::string& items) {
    return std::string(tag) + " SQ (Sequence with undefined length)\n" + items +
           "(fffe,e0dd) na (SequenceDelimitationItem)\n";
}

inline std::string Header(const std::string& sopClass, const std::string& instance) {
    return "(0008,0016) UI [" + sopClass + "]\n(0008,0018) UI [" + instance +
           "]\n(0008,0060) CS [CT]\n(0010,0010) PN [Doe^Jane]\n(0010,0020) LO [P123]\n"
           "(0020,000d) UI [1.2.826.0.1.3680043.2.1143.123.2]\n(0020,000e) UI [" +
           std::string(SeriesUid) + "]\n";
}

inline std::string Pixels(int frames) {
    return ImagesTest::PixelLines(frames);
}

// Image Type ORIGINAL\PRIMARY\AXIAL\<fourth>\<view>; pixel spacing 0.25 (rows) \ 0.5 (columns).
inline std::string CtDump(int frames, const std::string& fourth, const std::string& view,
                          const std::string& more = std::string()) {
    return Header("1.2.840.10008.5.1.4.1.1.2", "1.2.826.0.1.3680043.2.1143.123.14") + "(0008,0008) CS [ORIGINAL\\PRIMARY\\AXIAL\\" +
           fourth + "\\" + view + "]\n(0020,0032) DS [4\\5\\6]\n(0020,0037) DS [1\\0\\0\\0\\0\\-1]\n"
           "(0028,0030) DS [0.25\\0.5]\n(0028,0008) IS [" + std::to_string(frames) + "]\n" +
           "(0020,0062) CS [L]\n" + more + Pixels(frames);
}

// Image Type ORIGINAL\PRIMARY\ANGULAR\RESAMPLED\<view>; shared anatomy the region code given with
// laterality `side`, or, where `side` holds a letter per frame, each frame's own anatomy of that region on
// its side and none shared; window 1000 / 3000; the first `oriented` frames have an orientation of their
// own (row direction (1, 0, 0), column (0, cos, sin) with cos = 1 - frame / 100).
inline std::string XRay3DDump(int frames, int oriented, const std::string& side, const std::string& view,
                              const std::string& more = std::string(), const std::string& region = "T-15290") {
    const auto anatomy = [&region](const std::string& laterality) {
        return Sequence(
            "(0020,9071)",
            Item(Sequence("(0008,2218)", Item("(0008,0100) SH [" + region +
                                              "]\n(0008,0102) SH [SRT]\n(0008,0104) LO [Region]\n")) +
                 "(0020,9072) CS [" + laterality + "]\n"));
    };
    const bool perFrameSides = side.size() > 1;
    const std::string shared =
        (perFrameSides ? std::string() : anatomy(side)) +
        Sequence("(0028,9110)", Item("(0018,0050) DS [0.5]\n(0028,0030) DS [0.25\\0.5]\n")) +
        Sequence("(0028,9132)", Item("(0028,1050) DS [1000]\n(0028,1051) DS [3000]\n"));
    std::string perFrame;
    for (int f = 0; f < frames; ++f) {
        std::string body = Sequence("(0020,9111)", Item("(0020,9157) UL 1\n"));
        if (perFrameSides)
            body += anatomy(side.substr(static_cast<std::size_t>(f), 1));
        if (f < oriented) {
            char cosines[64];
            std::snprintf(cosines, sizeof cosines, "1\\0\\0\\0\\%g\\0", 1.0 - f / 100.0);
            body += Sequence("(0020,9116)", Item("(0020,0037) DS [" + std::string(cosines) + "]\n"));
        }
        perFrame += Item(body);
    }
    return Header("1.2.840.10008.5.1.4.1.1.13.1.2", "1.2.826.0.1.3680043.2.1143.123.4") +
           "(0008,0008) CS [ORIGINAL\\PRIMARY\\ANGULAR\\RESAMPLED\\" + view + "]\n(0028,0008) IS [" +
           std::to_string(frames) + "]\n" + Sequence("(5200,9229)", Item(shared)) +
           Sequence("(5200,9230)", perFrame) + more + Pixels(frames);
}

// A test of files of its own on the toolkit: the own DICOM reader registered, the image handlers in.
class GalleryFileTest : public OrvaneTest::DicomDumpTest {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        wxInitAllImageHandlers();
    }
    void SetUp() override {
        OrvaneTest::DicomDumpTest::SetUp();
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
    }
};

} // namespace GalleryTest
