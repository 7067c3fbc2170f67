/*
 * Pins the text of each exception class and the place of the main ones in the family. Catcher
 * throws a copy and names the first handler that takes it, so the expected word shows the nearest
 * listed base class.
 */
#include "VisuCore/Base/VisuExceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Visualization;

// Which of the family's handlers, most specific first, takes the exception.
template <class Thrown>
std::string Catcher(const Thrown& thrown) {
    // The throw copies by the static type, hence the template: a parameter of type Exception would
    // slice every argument to the base. The null pointer handler must stand before VisuException,
    // which would take it too.
    try {
        throw thrown;
    } catch (const VisuNullPointerException&) {
        return "null pointer";
    } catch (const VisuException&) {
        return "visu";
    } catch (const Exception&) {
        return "generic";
    } catch (const std::exception&) {
        return "standard";
    }
}

TEST(VisuExceptions, TextsAndFamily) {
    EXPECT_STREQ(Exception().what(), "Generic exception");
    EXPECT_STREQ(VisuException().what(), "Visualization exception");
    EXPECT_STREQ(VisuNullPointerException().what(), "Visualization null pointer exception");
    EXPECT_STREQ(VisuOutOfBoundException().what(), "Visualization out of bound exception");
    EXPECT_STREQ(VisuNotImplementedException().what(), "Visualization not implemented exception");
    EXPECT_STREQ(VisuVersionSerializationException().what(), "Visualization serialization exception");
    EXPECT_STREQ(VisuCancelException().what(), "Visualization cancel exception");
    EXPECT_STREQ(VisuUnknownException().what(), "Visualization unknown exception");
    EXPECT_STREQ(CustomException().what(), "");
    EXPECT_STREQ(CustomException("Invalid layout type").what(), "Invalid layout type");

    EXPECT_EQ(Catcher(VisuNullPointerException()), "null pointer");
    // No handler names this class, so it falls to its base, VisuException.
    EXPECT_EQ(Catcher(VisuOutOfBoundException()), "visu");
    EXPECT_EQ(Catcher(VisuVersionSerializationException()), "visu");
    // A cancel derives from Exception directly and must pass the VisuException handler by.
    EXPECT_EQ(Catcher(VisuCancelException()), "generic");
    EXPECT_EQ(Catcher(CustomException("x")), "generic");
}

} // namespace
