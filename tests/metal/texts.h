#pragma once

#include <QString>

// The texts that the tests expect, as the pages show them.
namespace expected {

// The error box's texts for an input that is no number and for a result out of range.
inline const QString NotANumber = QStringLiteral("'%1' is not a valid floating point value.");
inline const QString Overflow = QStringLiteral("Floating point overflow.");

inline const QString NoSelection = QStringLiteral("Нет выбора");
inline const QString NotSelected = QStringLiteral("Не выбрано");
inline const QString MassByLength = QStringLiteral("Массу по длине");
inline const QString LengthByMass = QStringLiteral("Длину по массе");
inline const QString MassByCount = QStringLiteral("Массу по количеству");
inline const QString CountByMass = QStringLiteral("Количество по массе");
inline const QString LengthCaption = QStringLiteral("Длина:");
inline const QString MassCaption = QStringLiteral("Масса:");
inline const QString CountCaption = QStringLiteral("Количество:");
inline const QString MetresUnit = QStringLiteral("метр (ов)");
inline const QString KilogramsUnit = QStringLiteral("килограмм (ов)");
inline const QString KilogramsPluralUnit = QStringLiteral("килограммы");
inline const QString PiecesUnit = QStringLiteral("шт.");
inline const QString RoundMetreUnit = QStringLiteral("п. м. круга");
inline const QString Millimetres = QStringLiteral("мм.");
inline const QString AreaCaption = QStringLiteral("Площадь:");
inline const QString SquareMetresUnit = QStringLiteral("кв.метр (ов)");
inline const QString MassBlankCaption = QStringLiteral("Масса ");
inline const QString OuterDiameterCaption = QStringLiteral("Наружний диаметр");
inline const QString WallCaption = QStringLiteral("Толщина стенки");
inline const QString NoteCaption = QStringLiteral("Примечание:");
inline const QString YourChoice = QStringLiteral("Ваш выбор");
// Captions that carry their units.
inline const QString LengthInMetres = QStringLiteral("Длина, в метрах");
inline const QString MassInKilograms = QStringLiteral("Масса, в килограммах");
inline const QString ResultBoxCaption = QStringLiteral("Итоги расчета:");
inline const QString ResultBoxCaptionWithoutColon = QStringLiteral("Итоги расчета");
inline const QString CalculateMisspelt = QStringLiteral("Расчитать");
inline const QString Calculate = QStringLiteral("Рассчитать");
inline const QString CalcButton = QStringLiteral("&Расчет");
inline const QString ComputeButton = QStringLiteral("&Расчитать");
inline const QString ClearButton = QStringLiteral("&Очистить");
inline const QString CalcButtonPlain = QStringLiteral("Расчет");
inline const QString ClearButtonPlain = QStringLiteral("Очистить");
inline const QString BrandCaption = QStringLiteral("Марка:");
inline const QString BeamNumberCaption = QStringLiteral("Номер балки:");
inline const QString BallDiameterCaption = QStringLiteral("Номинальный диаметр, мм.:");
inline const QString ChannelNumberCaption = QStringLiteral("Номер швеллера:");
inline const QString FlangeWidthCaption = QStringLiteral("Ширина полки, мм.");
inline const QString FlangeThicknessCaption = QStringLiteral("Толщина полки, мм.");
inline const QString SeriesGroupCaption = QStringLiteral("СТО АСЧМ 20-93");
inline const QString Series[] = {"Нормальные", "Широкополочные", "Среднеполочные", "Узкополочные", "Колонные"};
inline const QString SeriesStatus[] = {
    "Текущий расчет: СТО АСЧМ 20-93 - нормальные", "Текущий расчет: СТО АСЧМ 20-93 - широкополочные",
    "Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", "Текущий расчет: СТО АСЧМ 20-93 - узкополочные",
    "Текущий расчет: СТО АСЧМ 20-93 - колонные"};
// The two lines of the seamless pipe page's size note.
inline const QString ContractualUse[] = {"Применяют в договорно-правовых отношениях",
                                         "по экономическому и научно-техническому сотрудничеству"};
inline const QString BracketedSizes[] = {"Размеры труб, взятые в скобки, при проекти- ",
                                         "ровании нового оборудования не применять."};

} // namespace expected
