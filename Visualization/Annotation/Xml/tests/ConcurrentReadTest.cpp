// Annotation files read on several loader threads at once: each thread reads its own layers and sees
// only what its own reads noted.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnnotationXmlTesting.h"
#include "ScopedTempDir.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "Annotation/Xml/XMLParserState.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

TEST(AnnotationXmlThreads, ReadsOnSeveralThreadsKeepTheirOwnState) {
    OrvaneTest::ScopedTempDir folder;
    const std::string object = R"(<GraphicObject type="point" unit="pixel" color="1,2,3"><Point x="1" y="2"/></GraphicObject>)";
    const std::string unknown = R"(<GraphicObject type="hexagon" unit="pixel" color="1,2,3"/>)";
    // Even threads read a newer document with an unknown type, odd ones a plain one.
    const std::string odd = folder.File("plain.xml");
    const std::string even = folder.File("newer.xml");
    OrvaneTest::WriteFile(odd, "<Layers version=\"1.1\"><Layer id=\"1\"><GraphicObjects>" + object +
                                   "</GraphicObjects></Layer></Layers>");
    OrvaneTest::WriteFile(even, "<Layers version=\"3\"><Layer id=\"2\"><GraphicObjects>" + object + unknown +
                                    "</GraphicObjects></Layer></Layers>");

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int index = 0; index < 6; ++index) {
        threads.emplace_back([&, index] {
            const bool newer = index % 2 == 0;
            for (int round = 0; round < 40; ++round) {
                OwnedLayers layers;
                const bool loaded = LoadAnnotationLayersFromFile(newer ? even : odd, layers);
                const bool right = loaded && layers.Count() == 1 &&
                                   layers.GetObjects().front()->GetId() == (newer ? 2 : 1) &&
                                   layers.GetObjects().front()->Count() == 1 &&
                                   XMLParserState::IsNewerVersion() == newer &&
                                   XMLParserState::HasUnrecognisedTypes() == newer;
                // The overlays of the gallery are read the same way, from elements.
                TiXmlElement source("Layers");
                const bool written = WriteAnnotationLayers(layers, &source);
                const OverlayLayers overlay(source.FirstChildElement("Layers"), true);
                std::map<int, std::string> names;
                if (!right || !written || !overlay.GetLayerNames(names) || names.size() != 4)
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
