#include <metal/calculation/wires.h>
#include <platform/errors.h>
#include <platform/numbers.h>

#include <gtest/gtest.h>

// The wire formula, without the pages.

namespace {

// The formulas without the pages: the diameter is read before the length, the mass before the
// diameter.
TEST(WireFormulas, ReadTheirTextsInOrder)
{
    auto messageOf = [](int mode) {
        try {
            metal::wireFormula(mode, "diameter", "input", 8.9L);
        } catch (const platform::Error &error) {
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf(0), "'diameter' is not a valid floating point value");
    EXPECT_EQ(messageOf(1), "'input' is not a valid floating point value");
    EXPECT_EQ(platform::formatGeneral(metal::wireSection("2"), 15), "3,14");
    EXPECT_EQ(platform::formatGeneral(metal::wireSection(" 0,2 "), 15), "0,0314");
    EXPECT_EQ(platform::formatGeneral(metal::wireFormula(0, "1,00", "1", 8.5L), 15), "6,6725");
    EXPECT_EQ(platform::formatGeneral(metal::wireFormula(1, "1,00", "6,6725", 8.5L), 15), "1");
}

} // namespace
