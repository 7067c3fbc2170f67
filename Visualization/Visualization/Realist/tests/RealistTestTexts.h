/*
 * Builds the XML texts the tests parse, as plain strings with a few replaceable parts. Each text
 * starts with its own XML declaration, so a profile and several colour sets can be joined by
 * simple concatenation.
 */
#pragma once

#include <string>

// Documents the realistic renderer's tests share: a scanner profile and colour sets.
namespace RealistTestTexts {

inline std::string Profile(const std::string& name = "Scanner", const std::string& enableFilter = "1",
                           const std::string& lutType = "0") {
    // The arguments are pasted in without escaping, so they must not contain quotes, ampersands or
    // angle brackets. Tests compute their expected limits from these thresholds, so changing one
    // means changing those numbers too.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
           "<Constructor name=\"" +
           name +
           "\">"
           "<Thresholds skinCenter=\"0.38\" BoneFleshLimit=\"1.6\" BoneStart=\"2.2\" BoneEnd=\"2.8\""
           " DentinStart=\"3.1\" DentinEnd=\"3.45\" EnamelStart=\"3.67\" EnamelEnd=\"5.33\""
           " AmalgamStart=\"5.5\"/>"
           "<LutType value=\"" +
           lutType +
           "\"/>"
           "<Processing EnableFilter=\"" +
           enableFilter +
           "\"/>"
           "</Constructor>";
}

// A colour set of the six classes named `name`, each class's hue its type times 10.
inline std::string ColorSetText(const std::string& name, const std::string& classesExtra = "") {
    // The name also forms the Id. classesExtra lands inside ClassColor after the six classes, so
    // it has to be complete elements.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
           "<ColorSet Name=\"" +
           name + "\" Version=\"1.0\" Id=\"ID_" + name +
           "\">"
           "<Opacity Value=\"0.8\"/><Gradient Value=\"0.5\"/>"
           "<ClassColor>"
           "<Skin H=\"10\" S=\"20\" V=\"30\" A=\"5\"/><Flesh H=\"20\" S=\"20\" V=\"30\" A=\"10\"/>"
           "<Bone H=\"30\" S=\"20\" V=\"30\" A=\"20\"/><Dentin H=\"40\" S=\"20\" V=\"30\" A=\"40\"/>"
           "<Enamel H=\"50\" S=\"20\" V=\"30\" A=\"80\"/><Amalgam H=\"60\" S=\"20\" V=\"30\" A=\"100\"/>" +
           classesExtra +
           "</ClassColor>"
           "<LightParameters Ambient=\"0.3\" Diffu=\"0.5\" Specular=\"0.2\" SuperSpecular=\"40\"/>"
           "</ColorSet>";
}

} // namespace RealistTestTexts
