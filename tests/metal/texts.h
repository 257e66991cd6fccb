/*
 * Holds, in one namespace, the exact texts that the page tests compare against, so each caption,
 * unit, button text and message is spelt once and shared by the tests. The error-box texts end
 * with a full stop, unlike the platform Error messages that the numbers tests check.
 */
#pragma once

#include <QString>

// The texts that the tests expect, as the pages show them.
namespace expected {

using namespace Qt::Literals::StringLiterals;

// The error box's texts for an input that is no number and for a result out of range.
inline const QString NotANumber = u"'%1' is not a valid floating point value."_s;
// The wire failure test writes this same text as a literal when a result or a section goes out of
// range.
inline const QString Overflow = u"Floating point overflow."_s;

// Two distinct no-choice texts; the wire pages write NoSelection into the result when no grade is
// chosen.
inline const QString NoSelection = u"Нет выбора"_s;
inline const QString NotSelected = u"Не выбрано"_s;
// Mode button captions; the wire pages match MassByLength for button 0 but check their own text
// for button 1.
inline const QString MassByLength = u"Массу по длине"_s;
inline const QString LengthByMass = u"Длину по массе"_s;
inline const QString MassByCount = u"Массу по количеству"_s;
inline const QString CountByMass = u"Количество по массе"_s;
// Captions that swap between the input and the result when the mode changes.
inline const QString LengthCaption = u"Длина:"_s;
inline const QString MassCaption = u"Масса:"_s;
inline const QString CountCaption = u"Количество:"_s;
inline const QString MetresUnit = u"метр (ов)"_s;
inline const QString KilogramsUnit = u"килограмм (ов)"_s;
inline const QString KilogramsPluralUnit = u"килограммы"_s;
inline const QString PiecesUnit = u"шт."_s;
inline const QString RoundMetreUnit = u"п. м. круга"_s;
inline const QString Millimetres = u"мм."_s;
inline const QString AreaCaption = u"Площадь:"_s;
inline const QString SquareMetresUnit = u"кв.метр (ов)"_s;
inline const QString MassBlankCaption = u"Масса "_s;
inline const QString OuterDiameterCaption = u"Наружний диаметр"_s;
inline const QString WallCaption = u"Толщина стенки"_s;
inline const QString NoteCaption = u"Примечание:"_s;
inline const QString YourChoice = u"Ваш выбор"_s;
// Captions that carry their units.
inline const QString LengthInMetres = u"Длина, в метрах"_s;
inline const QString MassInKilograms = u"Масса, в килограммах"_s;
inline const QString ResultBoxCaption = u"Итоги расчета:"_s;
inline const QString ResultBoxCaptionWithoutColon = u"Итоги расчета"_s;
// Both spellings are kept as separate constants; the wire pages' mode group title is compared with
// Calculate.
inline const QString CalculateMisspelt = u"Расчитать"_s;
inline const QString Calculate = u"Рассчитать"_s;
// The forms with & are for buttons whose text carries a mnemonic marker; the wire pages' buttons
// match the plain forms.
inline const QString CalcButton = u"&Расчет"_s;
inline const QString ComputeButton = u"&Расчитать"_s;
inline const QString ClearButton = u"&Очистить"_s;
inline const QString CalcButtonPlain = u"Расчет"_s;
inline const QString ClearButtonPlain = u"Очистить"_s;
inline const QString BrandCaption = u"Марка:"_s;
inline const QString BeamNumberCaption = u"Номер балки:"_s;
inline const QString BallDiameterCaption = u"Номинальный диаметр, мм.:"_s;
inline const QString ChannelNumberCaption = u"Номер швеллера:"_s;
inline const QString FlangeWidthCaption = u"Ширина полки, мм."_s;
inline const QString FlangeThicknessCaption = u"Толщина полки, мм."_s;
inline const QString SeriesGroupCaption = u"СТО АСЧМ 20-93"_s;
// SeriesStatus is parallel to Series: entry i is the status text shown for series i.
inline const QString Series[] = {"Нормальные", "Широкополочные", "Среднеполочные", "Узкополочные", "Колонные"};
inline const QString SeriesStatus[] = {
    "Текущий расчет: СТО АСЧМ 20-93 - нормальные", "Текущий расчет: СТО АСЧМ 20-93 - широкополочные",
    "Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", "Текущий расчет: СТО АСЧМ 20-93 - узкополочные",
    "Текущий расчет: СТО АСЧМ 20-93 - колонные"};
// The two lines of the seamless pipe page's size note.
inline const QString ContractualUse[] = {"Применяют в договорно-правовых отношениях",
                                         "по экономическому и научно-техническому сотрудничеству"};
// The first line ends with a hyphen and a blank because one word is split across the two lines.
inline const QString BracketedSizes[] = {"Размеры труб, взятые в скобки, при проекти- ",
                                         "ровании нового оборудования не применять."};

} // namespace expected
