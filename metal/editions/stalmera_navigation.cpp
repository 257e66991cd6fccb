/*
 * Describes the Stalmera navigation as plain data: one bar of categories, each with captions, the
 * calculator page number each link opens, a font and link colours. The frame reads this table to
 * build the link lists. Each page number must name a page the frame creates as "abcPage<page>",
 * and 10 is the frame's own start page. Colours come from the file-local look helper. It fixes the
 * gradient and the caption colour and varies only the hover and selection colours per category.
 */
#include "stalmera.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

namespace {

// Hover colours of the middle categories. Orange is used only by category 2, where it is also the
// selected colour. Amber marks categories 3 and 6 to 9, and Gold marks 4 and 5.
const QColor Orange(255, 104, 0);
const QColor Amber(255, 152, 0);
const QColor Gold(255, 200, 0);

// The lists' look: white captions on a gradient from blue to black, the caption under the mouse
// underlined in its colour, the selected one in its own colour or as the others.
platform::LinkLook look(const QColor &hot, const QColor &selected = {}, bool selectedUnderlined = false)
{
    // Every category underlines the caption under the mouse, because hotUnderlined is fixed here.
    // Only categories 2, 10 and 11 pass selectedUnderlined as true. The rest either colour the
    // selected caption without underlining it or, with the default colour, draw it like the
    // others.
    return {.top = Qt::blue,
            .bottom = Qt::black,
            .text = Qt::white,
            .hot = hot,
            .hotUnderlined = true,
            .selected = selected,
            .selectedUnderlined = selectedUnderlined};
}

// Category 1 is the only one in Tahoma and all the others name SansSerif, so no category falls
// back to NavCategory's default font family.
const QString Tahoma = u"Tahoma"_s;
const QString SansSerif = u"MS Sans Serif"_s;

} // namespace

// The one navigation bar: sixteen categories in bar order and each category's links in list order;
// the last link leads back to the start page.
Navigation stalmeraNavigation()
{
    // With tabs false the single bar is placed on the window itself, at the same rectangle as the
    // edition's navigation geometry. keepSelected is set only for categories 1 and 12 to 15, so
    // only their clicked links stay marked. openCategory 16 opens the last category at start, the
    // one whose second link (page 10) returns to the start page. Link order inside a category need
    // not follow page numbers. For example, category 1 lists pages 4, 5, 1, 2, 3.
    return {.tabs = false,
            .bars = {
                {.geometry = QRect(8, 8, 160, 425),
                 .categories =
                     {
                         {.number = 1,
                          .caption = u"Балка"_s,
                          .items =
                              {
                                  {u"Двутавры стальные горячекатанные"_s, 4},
                                  {u"Двутавры стальные горячекатанные с паралельными гранями полок"_s, 5},
                                  {u"Двутавры дополнительной серии (Д)"_s, 1},
                                  {u"Балки двутавровые стальные специальные"_s, 2},
                                  {u"СТО АСЧМ 20-93"_s, 3},
                              },
                          .keepSelected = true,
                          .fontFamily = Tahoma,
                          .look = look(Qt::red, Qt::yellow)},
                         {.number = 2,
                          .caption = u"Лист"_s,
                          .items =
                              {
                                  {u"Ромбочное рифление"_s, 9},
                                  {u"Чечевичное рифление"_s, 29},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Orange, Orange, true)},
                         {.number = 3,
                          .caption = u"Пруток"_s,
                          .items =
                              {
                                  {u"Квадратный"_s, 30},
                                  {u"Круглый"_s, 31},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Amber)},
                         {.number = 4,
                          .caption = u"Рельсы"_s,
                          .items =
                              {
                                  {u"Железнодорожный"_s, 32},
                                  {u"Крановые"_s, 33},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Gold)},
                         {.number = 5,
                          .caption = u"Труба"_s,
                          .items =
                              {
                                  {u"Водогазопроводные"_s, 34},
                                  {u"Стальные бесшовные"_s, 35},
                                  {u"Электросварные со спиральным швом"_s, 36},
                                  {u"Электросварные прямошовные"_s, 37},
                                  {u"Чугунные"_s, 38},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Gold)},
                         {.number = 6,
                          .caption = u"Уголок"_s,
                          .items =
                              {
                                  {u"Равнополочные"_s, 18},
                                  {u"Неравнополочные"_s, 22},
                                  {u"Гнутый равнополочный"_s, 23},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Amber)},
                         {.number = 7,
                          .caption = u"Швеллер"_s,
                          .items =
                              {
                                  {u"С уклоном внутренних граней полок"_s, 13},
                                  {u"С паралельными гранями полок"_s, 15},
                                  {u"Специальные для автомобилестроения"_s, 16},
                                  {u"Специальные для вогоностроения"_s, 17},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Amber)},
                         {.number = 8,
                          .caption = u"Арматура"_s,
                          .items = {{u"Арматура"_s, 11}},
                          .fontFamily = SansSerif,
                          .look = look(Amber)},
                         {.number = 9,
                          .caption = u"Полоса"_s,
                          .items = {{u"Полоса"_s, 8}},
                          .fontFamily = SansSerif,
                          .look = look(Amber)},
                         {.number = 10,
                          .caption = u"Шары"_s,
                          .items = {{u"Шары"_s, 6}},
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow, true)},
                         {.number = 11,
                          .caption = u"Шестигранник"_s,
                          .items = {{u"Шестигранник"_s, 7}},
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow, true)},
                         {.number = 12,
                          .caption = u"Квадрат"_s,
                          .items =
                              {
                                  {u"Квадрат обыкновенный"_s, 25},
                                  {u"Квадрат калиброванный"_s, 26},
                              },
                          .keepSelected = true,
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow)},
                         {.number = 13,
                          .caption = u"Круг"_s,
                          .items = {{u"Круг (ГОСТ 2590-88)"_s, 24}},
                          .keepSelected = true,
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow)},
                         {.number = 14,
                          .caption = u"Гвозди"_s,
                          .items = {{u"Гвозди строительные"_s, 28}},
                          .keepSelected = true,
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow)},
                         {.number = 15,
                          .caption = u"Жесть"_s,
                          .items = {{u"Жесть (ГОСТ 13345-85)"_s, 27}},
                          .keepSelected = true,
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow)},
                         {.number = 16,
                          .caption = u"Лента стальная "_s,
                          .items =
                              {
                                  {u"Лента стальная горячекатанная "_s, 39},
                                  {u"О программе"_s, 10},
                              },
                          .fontFamily = SansSerif,
                          .look = look(Qt::red, Qt::yellow)},
                     },
                 .openCategory = 16},
            }};
}

} // namespace metal
