#include "Mesh/MeshPartType.h"

#include <array>

namespace Orvane::ObjectsIO {
namespace {

constexpr std::array<const char*, MeshPartTypeCount> Texts = {
    "Unknown Mesh Part",
    "Auto Arch",
    "Vestibular Line",
    "Teeth Segmentation",
    "Min Max Curvature",
    "Decimate Algorithm Parameter",
    "Milling Block Description",
    "Extern Restoration Data",
    "Model",
    "Jaw",
    "Maxillary",
    "Mandibular",
    "Maxillary Socle",
    "Mandibular Socle",
    "Maxillary Plan Equation",
    "Mandibular Plan Equation",
    "Maxillary Anatomy",
    "Mandibular Anatomy",
    "Implant",
    "Crown",
    "Inlay",
    "Onlay",
    "Bridge",
    "Pontic",
    "Die",
    "Bite",
    "BiteOrientation",
    "Segmentation",
    "Intrados",
    "Guide",
    "GuideFiducial",
    // Permanent teeth: the upper jaw from the back of the right side to the back of the left side,
    // then the lower jaw from the back of the left side to the back of the right side.
    "Maxillary right third molar tooth",
    "Maxillary right second molar tooth",
    "Maxillary right first molar tooth",
    "Maxillary right second premolar tooth",
    "Maxillary right first premolar tooth",
    "Maxillary right canine tooth",
    "Maxillary right lateral incisor tooth",
    "Maxillary right central incisor tooth",
    "Maxillary left central incisor tooth",
    "Maxillary left lateral incisor tooth",
    "Maxillary left canine tooth",
    "Maxillary left first premolar tooth",
    "Maxillary left second premolar tooth",
    "Maxillary left first molar tooth",
    "Maxillary left second molar tooth",
    "Maxillary left third molar tooth",
    "Mandibular left third molar tooth",
    "Mandibular left second molar tooth",
    "Mandibular left first molar tooth",
    "Mandibular left second premolar tooth",
    "Mandibular left first premolar tooth",
    "Mandibular left canine tooth",
    "Mandibular left lateral tooth", // stored this way: files carry this text
    "Mandibular left central incisor tooth",
    "Mandibular right central incisor tooth",
    "Mandibular right lateral incisor tooth",
    "Mandibular right canine tooth",
    "Mandibular right first premolar tooth",
    "Mandibular right second premolar tooth",
    "Mandibular right first molar tooth",
    "Mandibular right second molar tooth",
    "Mandibular right third molar tooth",
    // Deciduous teeth, in the same walk.
    "Deciduous maxillary right second molar tooth",
    "Deciduous maxillary right first molar tooth",
    "Deciduous maxillary right canine tooth",
    "Deciduous maxillary right lateral incisor tooth",
    "Deciduous maxillary right central incisor tooth",
    "Deciduous maxillary left central incisor tooth",
    "Deciduous maxillary left lateral incisor tooth",
    "Deciduous maxillary left canine tooth",
    "Deciduous maxillary left first molar tooth",
    "Deciduous maxillary left second molar tooth",
    "Deciduous mandibular left second molar tooth",
    "Deciduous mandibular left first molar tooth",
    "Deciduous mandibular left canine tooth",
    "Deciduous mandibular left lateral incisor tooth",
    "Deciduous mandibular left central incisor tooth",
    "Deciduous mandibular right central incisor tooth",
    "Deciduous mandibular right lateral incisor tooth",
    "Deciduous mandibular right canine tooth",
    "Deciduous mandibular right first molar tooth",
    "Deciduous mandibular right second molar tooth",
};

} // namespace

std::string MeshPartTypeToText(MeshPartType value) {
    if (value < 0 || value >= MeshPartTypeCount) {
        value = UnknownMeshPart;
    }
    return Texts[static_cast<std::size_t>(value)];
}

MeshPartType MeshPartTypeFromText(const std::string& text) {
    for (std::size_t value = 0; value < Texts.size(); ++value) {
        if (text == Texts[value]) {
            return static_cast<MeshPartType>(value);
        }
    }
    return UnknownMeshPart;
}

} // namespace Orvane::ObjectsIO
