#include "cables.h"

namespace metal {

namespace {

// Kilograms per metre of each core layout (cores × cross-section in mm²); the length of a mass is
// the mass divided by them.
constexpr Row aluminiumCables[] = {
    {u"2 х 2,5", 0.075L},     {u"2 х 4", 0.097L},       {u"2 х 6", 0.116L},       {u"2 х 10", 0.168L},
    {u"3 х 2,5", 0.091L},     {u"3 х 4", 0.121L},       {u"3 х 6", 0.147L},       {u"3 х 10", 0.218L},
    {u"3 х 16", 0.292L},      {u"4 х 2,5", 0.11L},      {u"4 х 4", 0.147L},       {u"4 х 6", 0.18L},
    {u"4 х 10", 0.272L},      {u"4 х 16", 0.383L},      {u"4 х 25", 0.554L},      {u"4 х 35", 0.718L},
    {u"4 х 50", 0.973L},      {u"4 х 70", 1.34L},       {u"4 х 95", 1.721L},      {u"4 х 120", 2.112L},
    {u"4 х 150", 2.556L},     {u"4 х 185", 3.105L},     {u"3 х 4 + 2,5", 0.14L},  {u"3 х 6 + 4", 0.174L},
    {u"3 х 10 + 6", 0.253L},  {u"3 х 16 + 10", 0.363L}, {u"3 х 25 + 16", 0.518L}, {u"3 х 35 + 16", 0.651L},
    {u"3 х 50 + 25", 0.886L}, {u"3 х 70 + 25", 1.176L},
};

constexpr Row copperCables[] = {
    {u"2 х 1,5", 0.067L},     {u"2 х 2,5", 0.104L},      {u"2 х 4", 0.143L},        {u"2 х 6", 0.185L},
    {u"3 х 1,5", 0.09L},      {u"3 х 2,5", 0.14L},       {u"3 х 4", 0.197L},        {u"3 х 6", 0.259L},
    {u"3 х 10", 0.407L},      {u"4 х 1,5", 0.123L},      {u"4 х 2,5", 0.174L},      {u"4 х 4", 0.278L},
    {u"4 х 6", 0.361L},       {u"4 х 10", 0.536L},       {u"4 х 16", 0.803L},       {u"4 х 25", 1.207L},
    {u"4 х 35", 1.615L},      {u"4 х 50", 2.247L},       {u"4 х 70", 3.106L},       {u"4 х 95", 4.118L},
    {u"3 х 4 + 2,5", 0.259L}, {u"3 х 6 + 4", 0.342L},    {u"3 х 10 + 6", 0.495L},   {u"3 х 16 + 10", 0.744L},
    {u"3 х 25 + 16", 1.113L}, {u"3 х 35 + 16", 1.429L},  {u"3 х 50 + 25", 2.005L},  {u"3 х 70 + 25", 2.66L},
    {u"3 х 95 + 50", 3.728L}, {u"3 х 120 + 70", 4.514L}, {u"3 х 150 + 70", 5.632L}, {u"3 х 185 + 95", 5.73L},
};

// The size list has no header item. With no cable chosen the pages write the pattern's no-choice
// text (a plain 0 there would pass for a result).
Calculation cableCalculation(std::span<const Row> cables)
{
    return {.table = cables, .sizeHeader = false, .reverseRule = perMassFactor, .precision = 5, .resultInDouble = true};
}

} // namespace

Calculation aluminiumCableCalculation() { return cableCalculation(aluminiumCables); }

Calculation copperCableCalculation() { return cableCalculation(copperCables); }

} // namespace metal
