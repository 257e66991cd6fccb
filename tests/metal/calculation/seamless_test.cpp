/*
 * Checks the seamless pipe page's two functions without building its widgets. sizeNote picks a
 * pair of note texts from a diameter position. patternResult takes a mode, a size and sub-size
 * choice and one number text, and gives a formatted result. A missing or out-of-range choice gives
 * the no-choice text, while an unreadable number throws.
 */
#include "metal/texts.h"

#include <metal/calculation/seamless.h>

#include <gtest/gtest.h>

// The seamless pipe page's size note and calculation, without the page.

namespace {

using namespace expected;

TEST(SeamlessPipes, SizeNoteByDiameterPosition)
{
    using metal::seamless::sizeNote;
    // Each case pairs a diameter position with a two-text note array. The check compares the first
    // and second halves of the returned pair with note[0] and note[1].
    const struct {
        int position;
        const QString *note;
    } cases[] = {{-1, BracketedSizes}, {0, BracketedSizes},  {1, ContractualUse},  {4, BracketedSizes},
                 {45, ContractualUse}, {46, ContractualUse}, {47, ContractualUse}, {65, BracketedSizes},
                 {68, ContractualUse}, {69, BracketedSizes}, {70, BracketedSizes}};
    for (const auto &position : cases) {
        SCOPED_TRACE(position.position);
        EXPECT_EQ(sizeNote(position.position).first, position.note[0]);
        EXPECT_EQ(sizeNote(position.position).second, position.note[1]);
    }
}

TEST(SeamlessPipes, ResultOfAChoiceWithoutTheWidgets)
{
    const metal::Calculation page = metal::seamlessPipeCalculation();
    // At size 64, sub-size 13, mode 0 turns 2 into 431,08, which is 215,54 per unit. Mode 1 turns
    // 1000 back through the same figure: 1000 / 215,54 gives 4,64.
    EXPECT_EQ(metal::patternResult(page, {.mode = 0, .size = 64, .subSize = 13}, "2"), "431,08");
    EXPECT_EQ(metal::patternResult(page, {.mode = 1, .size = 64, .subSize = 13}, "1000"), "4,64");
    // Sub-sizes 12 and 36 give the no-choice text at size 64, though 13 does not, so the valid
    // sub-sizes depend on the size chosen.
    EXPECT_EQ(metal::patternResult(page, {.mode = 0, .size = 64, .subSize = 12}, "2"), NoSelection);
    EXPECT_EQ(metal::patternResult(page, {.mode = 0, .size = 64, .subSize = 36}, "2"), NoSelection);
    EXPECT_EQ(metal::patternResult(page, {.mode = 0, .size = 64, .subSize = -1}, "2"), NoSelection);
    EXPECT_EQ(metal::patternResult(page, {.mode = 0, .size = -1, .subSize = 1}, "2"), NoSelection);
    EXPECT_THROW(metal::patternResult(page, {.mode = 0, .size = 64, .subSize = 13}, "x"), std::exception);
}

} // namespace
