#pragma once

#include <QString>

#include <array>
#include <vector>

// Floor underlayers: the materials that a kind of layer takes per cubic metre.
namespace construction {

// One material of a kind: its row on the page (1 to 12) and the amount per cubic metre of underlayer.
struct UnderlayerMaterial {
    int row;
    long double perCubicMetre;
};

struct UnderlayerKind {
    const char16_t *item;                      // the item of the page's choice
    const char16_t *heading;                   // the work's name in the heading of a calculation
    const char16_t *choice;                    // the work's name in the line of a choice
    std::vector<UnderlayerMaterial> materials; // in the order shown and logged
    int precision;                             // of the general number format of its amounts
    int exponentDigits;
};

const std::array<UnderlayerKind, 10> &underlayerKinds();

// One material's amount for a volume, as the page shows it. One at a time: the page shows each
// row as it is computed, so a product beyond range leaves the rows before it on view.
QString underlayerAmount(long double volume, const UnderlayerKind &kind, const UnderlayerMaterial &material);

} // namespace construction
