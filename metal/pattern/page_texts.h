#pragma once

#include <QString>

namespace metal {

// The texts that the calculator pages share.
inline const QString SNoSelection = QStringLiteral("Нет выбора");
inline const QString SNotSelected = QStringLiteral("Не выбрано");
inline const QString SDefaultInput = QStringLiteral("1");
inline const QString SMassByLength = QStringLiteral("Массу по длине");
inline const QString SLengthByMass = QStringLiteral("Длину по массе");
inline const QString SMassByCount = QStringLiteral("Массу по количеству");
inline const QString SCountByMass = QStringLiteral("Количество по массе");
inline const QString SMassByArea = QStringLiteral("Массу по площади");
inline const QString SAreaByMass = QStringLiteral("Площадь по массе");
inline const QString SLengthCaption = QStringLiteral("Длина:");
inline const QString SMassCaption = QStringLiteral("Масса:");
// The captions that some pages show without their colon.
inline const QString SMassCaptionWithoutColon = QStringLiteral("Масса");
inline const QString SAreaCaptionWithoutColon = QStringLiteral("Площадь");
inline const QString SCountCaption = QStringLiteral("Количество:");
inline const QString SAreaCaption = QStringLiteral("Площадь:");
// The measure unit of the round bars: running metres of bar.
inline const QString SRoundMetreUnit = QStringLiteral("п. м. круга");
// Captions that carry their unit, the same in every edition.
inline const QString SLengthInMetres = QStringLiteral("Длина, в метрах");
inline const QString SMassInKilograms = QStringLiteral("Масса, в килограммах");
// The mass unit that several pages show until their first mode change.
inline const QString SKilogramsPluralUnit = QStringLiteral("килограммы");
// The result caption that several pages show as designed: with a blank in place of the colon.
inline const QString SMassBlankCaption = QStringLiteral("Масса ");
// The unit beside a list of sizes in millimetres.
inline const QString SMillimetresUnit = QStringLiteral("мм.");
// The unit of a count of pieces where a page abbreviates it.
inline const QString SPiecesUnit = QStringLiteral("шт.");
// Size captions that pages of several families share.
inline const QString SDiameterDCaption = QStringLiteral("Диаметр D, мм");
inline const QString SStripThicknessCaption = QStringLiteral("Толщина полосы,мм");
// The design and clear text of the size lists of the nut pages and of the constantan wire page.
inline const QString SYourChoice = QStringLiteral("Ваш выбор");
inline const QString SResultBoxCaption = QStringLiteral("Итоги расчета:");
inline const QString SResultBoxCaptionWithoutColon = QStringLiteral("Итоги расчета");
inline const QString SModeGroupCaption = QStringLiteral("Расчитать");
inline const QString SModeGroupCaptionVariant = QStringLiteral("Рассчитать");
inline const QString SCalcConditionsCaption = QStringLiteral("Условия расчета");
inline const QString SCalcButtonCaption = QStringLiteral("&Расчет");
inline const QString SClearButtonCaption = QStringLiteral("&Очистить");
// The button captions' variants: another verb, or no accelerator letter.
inline const QString SComputeButtonCaption = QStringLiteral("&Расчитать");
inline const QString SCalcButtonCaptionPlain = QStringLiteral("Расчет");
inline const QString SClearButtonCaptionPlain = QStringLiteral("Очистить");
// Texts of the non-ferrous and cable pages: the length by mass item of most of them, the design and
// clear text of their size lists, the brass grade list's caption and text.
inline const QString SLengthByMassVariant = QStringLiteral("Длина по массе");
inline const QString SChoice = QStringLiteral("Выбор");
inline const QString SBrassGradeCaption = QStringLiteral("Марка латуни:");
inline const QString SBrassGradeChoice = QStringLiteral("Выбор марки латуни");
// The captions of a pipe's outer diameter and of its wall list.
inline const QString SOuterDiameterCaption = QStringLiteral("Наружний диаметр");
inline const QString SWallCaption = QStringLiteral("Толщина стенки");
// The red caption before a page's note.
inline const QString SNoteCaption = QStringLiteral("Примечание:");

// The unit words of the mode captions, which differ between the editions of the calculator.
struct UnitWords {
    QString metres;
    QString squareMetres;
    QString kilograms;
};

} // namespace metal
