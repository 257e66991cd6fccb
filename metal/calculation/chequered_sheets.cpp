#include "chequered_sheets.h"

namespace metal {

namespace {

// Kilograms per square metre and square metres per kilogram of each sheet thickness.
constexpr Row rhombicSheets[] = {
    {u"2,5", 21.0L, 0.04762L}, {u"3,0", 25.1L, 0.03984L}, {u"4,0", 33.5L, 0.02985L},  {u"5,0", 41.8L, 0.02392L},
    {u"6,0", 50.0L, 0.02L},    {u"8,0", 66.0L, 0.01515L}, {u"10,0", 83.0L, 0.01205L}, {u"12,0", 99.3L, 0.01007L},
};

// The lentil sheet of 3 mm holds the standard's 24.2 kg and its reverse where the printed table
// gave 24.5 and 0.04082, a misprint that broke the table's steady rise over plain sheet.
constexpr Row lentilSheets[] = {
    {u"2,5", 20.1L, 0.04975L}, {u"3,0", 24.2L, 0.04132L}, {u"4,0", 32.2L, 0.03106L},  {u"5,0", 40.5L, 0.02469L},
    {u"6,0", 48.5L, 0.02062L}, {u"8,0", 64.9L, 0.01541L}, {u"10,0", 80.9L, 0.01236L}, {u"12,0", 96.8L, 0.01033L},
};

} // namespace

Calculation rhombicSheetCalculation() { return {.table = rhombicSheets, .noChoiceText = SNotSelected}; }

Calculation lentilSheetCalculation() { return {.table = lentilSheets, .noChoiceText = SNotSelected}; }

} // namespace metal
