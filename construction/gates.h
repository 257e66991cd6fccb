#pragma once

#include <QStringList>

#include <array>

// Wooden gates: seven materials per 100 m2 of gates.
namespace construction {

struct GateKind {
    const char16_t *item; // the item of the page's choice
    const char16_t *name; // the work's name in the lines of a choice and of a calculation
    // Per 100 m2 of gates: logs, bars, boards 19-22, boards 25-32, bolts and forgings, resin, nails.
    std::array<long double, 7> norms;
};

inline constexpr std::array<GateKind, 8> GateKinds = {{
    {u"Устройство глухих ворот с устновкой столбов",
     u"Устройство глухих ворот с устновкой столбов",
     {2.0L, 2.5L, 2.1L, 0.0L, 35.0L, 26.6L, 3.6L}},
    {u"Устройство решетчитых ворот высотой 1,2 метра",
     u"Устройство решетчитых ворот высотой 1,2 метра",
     {3.5L, 3.56L, 0.0L, 1.97L, 72.0L, 26.6L, 4.8L}},
    {u"То же, высотой 1,6 метра",
     u"Устройство решетчитых ворот высотой 1,6 метра",
     {3.8L, 4.4L, 0.0L, 0.67L, 54.0L, 26.6L, 4.0L}},
    {u"То же, высотой 2,0 метра",
     u"Устройство решетчитых ворот высотой 2,0 метра",
     {3.75L, 3.8L, 0.0L, 0.63L, 44.0L, 26.6L, 3.1L}},
    {u"Устройство глухих ворот при установ. столбах",
     u"Устройство глухих ворот при установ. столбах",
     {0.0L, 2.5L, 2.1L, 0.0L, 35.0L, 0.0L, 3.6L}},
    {u"Устройство решетчитых ворот высотой 1,2 метра",
     u"Устройство решетчитых ворот высотой 1,2 метра",
     {0.0L, 3.6L, 0.0L, 1.97L, 72.0L, 0.0L, 4.8L}},
    {u"То же, высотой 1,6 метра",
     u"Устройство глухих ворот при установ. столбах высотой 1,6 метра",
     {0.0L, 4.4L, 0.0L, 0.67L, 54.0L, 0.0L, 4.0L}},
    {u"То же, высотой 2,0 метра",
     u"Устройство глухих ворот при установ. столбах высотой 2,0 метра",
     {0.0L, 3.8L, 0.0L, 0.63L, 44.0L, 0.0L, 3.1L}},
}};

// The seven amounts for a typed area (in 100 m2) by a kind's norms, as the page shows them, in the
// order of the norms.
QStringList gateAmounts(const QString &area, int kind);

} // namespace construction
