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
inline const QString SCountCaption = QStringLiteral("Количество:");
inline const QString SAreaCaption = QStringLiteral("Площадь:");
// Captions that carry their unit, the same in every edition.
inline const QString SLengthInMetres = QStringLiteral("Длина, в метрах");
inline const QString SMassInKilograms = QStringLiteral("Масса, в килограммах");
// The mass unit that several pages show until their first mode change.
inline const QString SKilogramsPluralUnit = QStringLiteral("килограммы");
inline const QString SResultBoxCaption = QStringLiteral("Итоги расчета:");
inline const QString SModeGroupCaption = QStringLiteral("Расчитать");
inline const QString SModeGroupCaptionVariant = QStringLiteral("Рассчитать");
inline const QString SCalcButtonCaption = QStringLiteral("&Расчет");
inline const QString SClearButtonCaption = QStringLiteral("&Очистить");
// The red caption before a page's note.
inline const QString SNoteCaption = QStringLiteral("Примечание:");

// The unit words of the mode captions, which differ between the editions of the calculator.
struct UnitWords {
    QString metres;
    QString squareMetres;
    QString kilograms;
};

} // namespace metal
