/*
 * Checks the registry's ownership rules with volumes that record whether they are alive. The
 * fixture's factory makes a CountedVolume bound to the set of live addresses, so a test can see a
 * deletion as well as a missing name. The tests go from creation by kind, through renaming and
 * removal, to volumes that are made first and adopted later. The last one repeats the main
 * operations through the free functions, which work on the installed registry.
 */
#include "CountedVolume.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"

#include "VolumeLoading/VeloVolumeDescription.h"

#include <gtest/gtest.h>

#include <set>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

class Registry : public testing::Test {
protected:
    // Must stay declared before the registry: members are destroyed in reverse order, and the
    // volumes the registry deletes at its end still erase themselves from this set.
    std::set<const void*> alive;
    VeloMedicalObjectRegistry registry{[this] { return std::make_unique<CountedVolume>(alive); }};
};

TEST_F(Registry, ANewVolumeDeletesThePreviousOneUnderWhateverName) {
    VeloMedicalObject* a = registry.GetOrCreate(W("A"), 1);
    ASSERT_NE(a, nullptr);
    // The set holds addresses of CountedVolume objects; a base pointer finds them because
    // VeloMedicalObject is the first base and so starts at the same address.
    EXPECT_EQ(alive.count(a), 1u);
    VeloMedicalObject* b = registry.GetOrCreate(W("B"), 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(registry.Find(W("A")), nullptr);
    // The size is what proves the deletion, as the new volume may sit at the old one's address.
    EXPECT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive.count(b), 1u);
    EXPECT_EQ(registry.Find3D(), b);
}

TEST_F(Registry, ARegisteredNameAnswersItsObjectWhateverKindIsAsked) {
    VeloMedicalObject* a = registry.GetOrCreate(W("A"), 1);
    EXPECT_EQ(registry.GetOrCreate(W("A"), 2), a);
    EXPECT_EQ(registry.GetOrCreate(W("A"), 3), a);
    // An unknown kind makes nothing, and the name must stay free, as the next line checks.
    EXPECT_EQ(registry.GetOrCreate(W("C"), 3), nullptr);
    EXPECT_EQ(registry.Find(W("C")), nullptr);
    EXPECT_EQ(registry.GetOrCreate(W("C"), 0), nullptr);
}

TEST_F(Registry, ADescriptionCopiesTheVolumeAndStaysAsItWas) {
    // No volume exists yet, so there is nothing to copy and the description starts empty.
    auto* empty = dynamic_cast<VeloMedicalObject3DInfo*>(registry.GetOrCreate(W("Review0"), 2));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->PatientName().empty());
    EXPECT_FALSE(empty->HoldsVolume());

    auto* volume = dynamic_cast<VeloMedicalObject3DInfo*>(registry.GetOrCreate(W("Volume"), 1));
    VeloVolumeDescription description;
    description.patientName = "Doe";
    volume->SetDescription(description);
    auto* review = dynamic_cast<VeloMedicalObject3DInfo*>(registry.GetOrCreate(W("Review"), 2));
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->PatientName(), "Doe");
    // The accessor gives a reference, so this changes the volume itself; the copy made before must
    // not follow.
    volume->PatientName() = "Changed";
    EXPECT_EQ(review->PatientName(), "Doe");
    // The description is never taken for the volume.
    EXPECT_EQ(registry.Find3D(), volume);
}

TEST_F(Registry, RenameMovesOnlyOntoAFreeName) {
    VeloMedicalObject* a = registry.GetOrCreate(W("A"), 1);
    VeloMedicalObject* b = registry.GetOrCreate(W("B"), 2);
    // A refused rename must leave both entries as they were; the object under the target name is
    // not replaced.
    EXPECT_FALSE(registry.Rename(W("A"), W("B")));
    EXPECT_EQ(registry.Find(W("A")), a);
    EXPECT_EQ(registry.Find(W("B")), b);
    EXPECT_FALSE(registry.Rename(W("Missing"), W("C")));
    EXPECT_TRUE(registry.Rename(W("A"), W("C")));
    EXPECT_EQ(registry.Find(W("A")), nullptr);
    EXPECT_EQ(registry.Find(W("C")), a);
    EXPECT_EQ(registry.FindName(a), W("C"));
    // The object is moved to the new name, not made again, so its address stays valid for those
    // who hold it.
    EXPECT_EQ(alive.count(a), 1u);
}

TEST_F(Registry, RemoveAndClearDeleteTheirObjects) {
    VeloMedicalObject* a = registry.GetOrCreate(W("A"), 1);
    registry.GetOrCreate(W("B"), 2);
    // Removing an unknown name does nothing.
    registry.Remove(W("Missing"));
    registry.Remove3D();
    EXPECT_EQ(alive.count(a), 0u);
    EXPECT_EQ(registry.Find(W("A")), nullptr);
    EXPECT_NE(registry.Find(W("B")), nullptr);
    // With only a description left there is no volume to remove, and the call must leave the
    // description alone.
    registry.Remove3D();
    registry.GetOrCreate(W("A"), 1);
    registry.Clear();
    EXPECT_TRUE(alive.empty());
    EXPECT_EQ(registry.Find3D(), nullptr);
    EXPECT_EQ(registry.Find(W("B")), nullptr);
    EXPECT_EQ(registry.FindName(a), W(""));
    // Clearing an empty registry is allowed.
    registry.Clear();
}

// A loader fills a volume that nobody else can reach and registers it when it is done: making it
// deletes the registered volume, and it is registered only under a free name while no other volume is.
TEST_F(Registry, AVolumeMadeForALoaderIsRegisteredOnlyWhenAdopted) {
    ASSERT_NE(registry.GetOrCreate(W("A"), 1), nullptr);
    registry.GetOrCreate(W("Review"), 2);
    std::unique_ptr<VeloMedicalObject3DInfo> made = registry.MakeVolume();
    ASSERT_NE(made, nullptr);
    // Counted, not looked up by address: the made volume may take the deleted one's place in memory.
    EXPECT_EQ(alive.size(), 1u) << "one volume at a time";
    EXPECT_EQ(alive.count(made.get()), 1u);
    EXPECT_EQ(registry.Find3D(), nullptr);
    EXPECT_EQ(registry.FindName(made.get()), W(""));
    // The address is kept aside because Adopt takes the pointer by value: afterwards the local one
    // is empty, whether the object was accepted or refused.
    VeloMedicalObject* volume = made.get();
    EXPECT_FALSE(registry.Adopt(W("Review"), std::move(made))) << "a registered name";
    EXPECT_EQ(alive.count(volume), 0u) << "a refused object is deleted";

    made = registry.MakeVolume();
    volume = made.get();
    ASSERT_TRUE(registry.Adopt(W("B"), std::move(made)));
    EXPECT_EQ(registry.Find(W("B")), volume);
    EXPECT_EQ(registry.Find3D(), volume);
    // Another volume while one is registered would break the one-volume rule.
    auto other = std::make_unique<CountedVolume>(alive);
    // This volume was made directly, since MakeVolume would have deleted the registered one. The
    // name is free, so only the one-volume rule can refuse it, and the count of 1 below shows that
    // the refused one is gone.
    EXPECT_FALSE(registry.Adopt(W("C"), std::move(other)));
    EXPECT_EQ(registry.Find(W("C")), nullptr);
    EXPECT_EQ(alive.size(), 1u);
    // The name is free here as well; it is the null object that is refused.
    EXPECT_FALSE(registry.Adopt(W("D"), nullptr));
    // A description may join the volume.
    EXPECT_TRUE(registry.Adopt(W("D"), std::make_unique<VeloMedicalObject3DInfo>()));
}

TEST_F(Registry, TheFreeOperationsReachTheInstalledRegistry) {
    // With no registry installed the free function answers null instead of failing.
    EXPECT_EQ(MedicalObjectRegistry::GetOrCreate(W("A"), 1), nullptr);
    // The token is a local, so it goes before the fixture's registry for which it was given.
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    VeloMedicalObject* a = MedicalObjectRegistry::GetOrCreate(W("A"), 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(MedicalObjectRegistry::Find(W("A")), a);
    EXPECT_TRUE(MedicalObjectRegistry::Rename(W("A"), W("B")));
    EXPECT_EQ(MedicalObjectRegistry::FindName(a), W("B"));
    EXPECT_EQ(MedicalObjectRegistry::Find3D(), a);
    MedicalObjectRegistry::Remove(W("B"));
    // The volume is deleted through the free function as well, not merely unregistered.
    EXPECT_TRUE(alive.empty());
    std::unique_ptr<VeloMedicalObject3DInfo> made = MedicalObjectRegistry::MakeVolume();
    ASSERT_NE(made, nullptr);
    VeloMedicalObject* volume = made.get();
    EXPECT_TRUE(MedicalObjectRegistry::Adopt(W("C"), std::move(made)));
    EXPECT_EQ(MedicalObjectRegistry::Find3D(), volume);
}

} // namespace
