/*
 * Tabulates the factors of the channel pages and wraps each table in a calculation with the
 * default header, rules and fifteen-digit precision. The mass of a length is the length times the
 * first factor, and the length of a mass is the mass times the second.
 */
#include "channels.h"

namespace metal {

namespace {

// Kilograms per metre and metres per kilogram of each channel number. The sloped and the parallel
// channels have equal factors number by number.
constexpr Row slopedChannels[] = {
    {u"5", 4.84L, 0.20661L},   {u"6,5", 5.9L, 0.16949L}, {u"8", 7.05L, 0.14184L},   {u"10", 8.59L, 0.11641L},
    {u"12", 10.4L, 0.09615L},  {u"14", 12.3L, 0.0813L},  {u"14а", 13.3L, 0.07519L}, {u"16", 14.2L, 0.07042L},
    {u"16а", 15.3L, 0.06536L}, {u"18", 16.3L, 0.06135L}, {u"18а", 17.4L, 0.05747L}, {u"20", 18.4L, 0.05435L},
    {u"20а", 19.8L, 0.05051L}, {u"22", 21.0L, 0.04762L}, {u"22а", 22.6L, 0.04425L}, {u"24", 24.0L, 0.04167L},
    {u"24а", 25.8L, 0.03876L}, {u"27", 27.7L, 0.0361L},  {u"30", 31.8L, 0.03145L},  {u"33", 36.5L, 0.0274L},
    {u"36", 41.9L, 0.02387L},  {u"40", 48.3L, 0.0207L},
};

// The items carry the suffix П while the factors repeat the sloped ones, so changing a factor in
// one table does not change the other.
constexpr Row parallelChannels[] = {
    {u"5П", 4.84L, 0.20661L},   {u"6,5П", 5.9L, 0.16949L}, {u"8П", 7.05L, 0.14184L},   {u"10П", 8.59L, 0.11641L},
    {u"12П", 10.4L, 0.09615L},  {u"14П", 12.3L, 0.0813L},  {u"14аП", 13.3L, 0.07519L}, {u"16П", 14.2L, 0.07042L},
    {u"16аП", 15.3L, 0.06536L}, {u"18П", 16.3L, 0.06135L}, {u"18аП", 17.4L, 0.05747L}, {u"20П", 18.4L, 0.05435L},
    {u"20аП", 19.8L, 0.05051L}, {u"22П", 21.0L, 0.04762L}, {u"22аП", 22.6L, 0.04425L}, {u"24П", 24.0L, 0.04167L},
    {u"24аП", 25.8L, 0.03876L}, {u"27П", 27.7L, 0.0361L},  {u"30П", 31.8L, 0.03145L},  {u"33П", 36.5L, 0.0274L},
    {u"36П", 41.9L, 0.02387L},  {u"40П", 48.3L, 0.0207L},
};

// The second factor is the rounded reciprocal of the first: 1 / 20.2 ≈ 0.0495.
constexpr Row automotiveChannels[] = {
    {u"18С", 20.2L, 0.0495L},
    {u"18Са", 23.0L, 0.04348L},
    {u"20С", 28.8L, 0.03472L},
    {u"30С", 39.1L, 0.02558L},
};

// Items such as 20В, 20В-1 and 20В-2 are separate rows, so each has its own list position and its
// own factors.
constexpr Row wagonChannels[] = {
    {u"8В", 9.26L, 0.10799L},     {u"14В", 16.72L, 0.05981L},   {u"18В", 34.04L, 0.02938L}, {u"20В", 22.63L, 0.04419L},
    {u"20В-1", 32.83L, 0.03046L}, {u"20В-2", 36.58L, 0.02734L}, {u"26В", 50.6L, 0.01976L},  {u"30В", 43.88L, 0.02279L},
    {u"30В-1", 49.88L, 0.02005L}, {u"30В-2", 55.88L, 0.0179L},
};

} // namespace

// The span refers to the static array, which outlives every Calculation built here.
Calculation slopedChannelCalculation() { return {.table = slopedChannels}; }

Calculation parallelChannelCalculation() { return {.table = parallelChannels}; }

Calculation automotiveChannelCalculation() { return {.table = automotiveChannels}; }

Calculation wagonChannelCalculation() { return {.table = wagonChannels}; }

} // namespace metal
