/*
 * Checks that the single LayoutObjectsSource holds the set last given to it, and lets go of it on
 * a null set or when Forget names that very set.
 */
#include "Visualization/Layouts/LayoutObjectsSource.h"

#include "../../tests/FakeGraphicObjectSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using LayoutTestSupport::FakeGraphicObjectSet;

TEST(LayoutObjectsSource, IsEmptyBeforeAnySetAndEmptiedByAnEmptyOneOrWhenItsSetGoes) {
    LayoutObjectsSource& source = LayoutObjectsSource::Instance();
    EXPECT_EQ(source.GetObjects(), nullptr);
    auto review = std::make_unique<FakeGraphicObjectSet>();
    FakeGraphicObjectSet other;
    source.SetObjects(review.get());
    EXPECT_EQ(source.GetObjects(), review.get());
    source.SetObjects(nullptr);
    EXPECT_EQ(source.GetObjects(), nullptr);
    source.SetObjects(review.get());
    source.Forget(nullptr);
    source.Forget(&other);
    EXPECT_EQ(source.GetObjects(), review.get()) << "another set going leaves the held one";
    // Forgetting comes before the reset, so the source holds no pointer to a destroyed set.
    source.Forget(review.get());
    review.reset();
    EXPECT_EQ(source.GetObjects(), nullptr);
}

} // namespace
