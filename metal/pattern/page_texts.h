#pragma once

#include <metal/calculation/calculation.h>

#include <QString>

namespace metal {

using namespace Qt::Literals::StringLiterals;

// The texts that the calculator pages share, besides those that the calculation writes.
inline const QString SDefaultInput = u"1"_s;
inline const QString SMassByLength = u"Массу по длине"_s;
inline const QString SLengthByMass = u"Длину по массе"_s;
inline const QString SMassByCount = u"Массу по количеству"_s;
inline const QString SCountByMass = u"Количество по массе"_s;
inline const QString SMassByArea = u"Массу по площади"_s;
inline const QString SAreaByMass = u"Площадь по массе"_s;
inline const QString SLengthCaption = u"Длина:"_s;
inline const QString SMassCaption = u"Масса:"_s;
// The captions that some pages show without their colon.
inline const QString SMassCaptionWithoutColon = u"Масса"_s;
inline const QString SAreaCaptionWithoutColon = u"Площадь"_s;
inline const QString SCountCaption = u"Количество:"_s;
inline const QString SAreaCaption = u"Площадь:"_s;
// The measure unit of the round bars: running metres of bar.
inline const QString SRoundMetreUnit = u"п. м. круга"_s;
// Captions that carry their unit, the same in every edition.
inline const QString SLengthInMetres = u"Длина, в метрах"_s;
inline const QString SMassInKilograms = u"Масса, в килограммах"_s;
// The mass unit that several pages show until their first mode change.
inline const QString SKilogramsPluralUnit = u"килограммы"_s;
// The result caption that several pages show as designed: with a blank in place of the colon.
inline const QString SMassBlankCaption = u"Масса "_s;
// The unit beside a list of sizes in millimetres.
inline const QString SMillimetresUnit = u"мм."_s;
// The unit of a count of pieces where a page abbreviates it.
inline const QString SPiecesUnit = u"шт."_s;
// Size captions that pages of several families share.
inline const QString SDiameterDCaption = u"Диаметр D, мм"_s;
inline const QString SStripThicknessCaption = u"Толщина полосы,мм"_s;
// The design and clear text of the size lists of the nut pages and of the constantan wire page.
inline const QString SYourChoice = u"Ваш выбор"_s;
inline const QString SResultBoxCaption = u"Итоги расчета:"_s;
inline const QString SResultBoxCaptionWithoutColon = u"Итоги расчета"_s;
inline const QString SModeGroupCaption = u"Расчитать"_s;
inline const QString SModeGroupCaptionVariant = u"Рассчитать"_s;
inline const QString SCalcConditionsCaption = u"Условия расчета"_s;
inline const QString SCalcButtonCaption = u"&Расчет"_s;
inline const QString SClearButtonCaption = u"&Очистить"_s;
// The button captions' variants: another verb, or no accelerator letter.
inline const QString SComputeButtonCaption = u"&Расчитать"_s;
inline const QString SCalcButtonCaptionPlain = u"Расчет"_s;
inline const QString SClearButtonCaptionPlain = u"Очистить"_s;
// Texts of the non-ferrous and cable pages: the length by mass item of most of them, the design and
// clear text of their size lists, the brass grade list's caption and text.
inline const QString SLengthByMassVariant = u"Длина по массе"_s;
inline const QString SChoice = u"Выбор"_s;
inline const QString SBrassGradeCaption = u"Марка латуни:"_s;
inline const QString SBrassGradeChoice = u"Выбор марки латуни"_s;
// The captions of a pipe's outer diameter and of its wall list.
inline const QString SOuterDiameterCaption = u"Наружний диаметр"_s;
inline const QString SWallCaption = u"Толщина стенки"_s;
// The red caption before a page's note.
inline const QString SNoteCaption = u"Примечание:"_s;

// The unit words of the mode captions, which differ between the editions of the calculator.
struct UnitWords {
    QString metres;
    QString squareMetres;
    QString kilograms;
};

} // namespace metal
