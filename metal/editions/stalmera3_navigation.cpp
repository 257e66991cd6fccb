/*
 * Describes the edition's navigation as data: four tabbed bars, each holding categories that list
 * links as a text and an integer. The fifty links carry fifty distinct integers between 1 and 57,
 * with gaps (no 10, 12, 14, 19, 20, 21 or 51), so they are not consecutive positions. Category
 * numbers run 1 to 24, each used once across all bars, and do not follow the order the categories
 * stand in. Each bar's openCategory names one of its own categories by that number, here always
 * its last, e.g. 23 for the first bar's twelfth category.
 */
#include "stalmera3.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

// The navigation column: four tabs of bars, their categories in bar order and each category's links
// in list order.
Navigation stalmera3Navigation()
{
    // Only the first bar differs in geometry: it starts at y 4 with height 405, where the others
    // start at 8 with height 401, so all four end at y 409, and each is 160 wide. Only the third
    // bar sets a font family, and only the cable category sets a look, white text. keepSelected is
    // set on every category of the second bar and on all of the third bar's except its nut
    // category. In the first bar it is set only on the beam, nail and tin categories, and in the
    // fourth bar on none.
    return {.tabs = true,
            .bars = {
                {.caption = u"Металлоизделия"_s,
                 .geometry = QRect(8, 4, 160, 405),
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
                          .keepSelected = true},
                         {.number = 2,
                          .caption = u"Лист"_s,
                          .items =
                              {
                                  {u"Ромбочное рифление"_s, 9},
                                  {u"Чечевичное рифление"_s, 29},
                              }},
                         {.number = 4,
                          .caption = u"Рельсы"_s,
                          .items =
                              {
                                  {u"Железнодорожный"_s, 32},
                                  {u"Крановые"_s, 33},
                              }},
                         {.number = 5,
                          .caption = u"Труба"_s,
                          .items =
                              {
                                  {u"Водогазопроводные"_s, 34},
                                  {u"Стальные бесшовные"_s, 35},
                                  {u"Электросварные со спиральным швом"_s, 36},
                                  {u"Электросварные прямошовные"_s, 37},
                                  {u"Чугунные"_s, 38},
                              }},
                         {.number = 6,
                          .caption = u"Уголок"_s,
                          .items =
                              {
                                  {u"Равнополочные"_s, 18},
                                  {u"Неравнополочные"_s, 22},
                                  {u"Гнутый равнополочный"_s, 23},
                              }},
                         {.number = 7,
                          .caption = u"Швеллер"_s,
                          .items =
                              {
                                  {u"С уклоном внутренних граней полок"_s, 13},
                                  {u"С паралельными гранями полок"_s, 15},
                                  {u"Специальные для автомобилестроения"_s, 16},
                                  {u"Специальные для вогоностроения"_s, 17},
                              }},
                         {.number = 8,
                          .caption = u"Арматура"_s,
                          .items =
                              {
                                  {u"Арматура"_s, 11},
                              }},
                         {.number = 10,
                          .caption = u"Шары"_s,
                          .items =
                              {
                                  {u"Шары"_s, 6},
                              }},
                         {.number = 14,
                          .caption = u"Гвозди"_s,
                          .items =
                              {
                                  {u"Гвозди строительные"_s, 28},
                              },
                          .keepSelected = true},
                         {.number = 15,
                          .caption = u"Жесть"_s,
                          .items =
                              {
                                  {u"Жесть в листах"_s, 27},
                              },
                          .keepSelected = true},
                         {.number = 11,
                          .caption = u"Профильные трубы"_s,
                          .items =
                              {
                                  {u"Трубы стальные квадратные"_s, 42},
                              }},
                         {.number = 23,
                          .caption = u"Гайка"_s,
                          .items =
                              {
                                  {u"Гайка стальная с крупным шагом резьбы"_s, 49},
                              }},
                     },
                 .openCategory = 23},
                {.caption = u"Металлопрокат"_s,
                 .geometry = QRect(8, 8, 160, 401),
                 .categories =
                     {
                         {.number = 17,
                          .caption = u"Круг"_s,
                          .items =
                              {
                                  {u"Круг (ГОСТ 2590-88)"_s, 24},
                              },
                          .keepSelected = true},
                         {.number = 13,
                          .caption = u"Пруток"_s,
                          .items =
                              {
                                  {u"Круглый"_s, 31},
                                  {u"Квадратный"_s, 30},
                              },
                          .keepSelected = true},
                         {.number = 3,
                          .caption = u"Квадрат"_s,
                          .items =
                              {
                                  {u"Квадрат обыкновенный"_s, 25},
                                  {u"Квадрат калиброванный"_s, 26},
                              },
                          .keepSelected = true},
                         {.number = 12,
                          .caption = u"Полоса"_s,
                          .items =
                              {
                                  {u"Полоса"_s, 8},
                              },
                          .keepSelected = true},
                         {.number = 9,
                          .caption = u"Лента стальная"_s,
                          .items =
                              {
                                  {u"Лента стальная горячекатанная "_s, 39},
                              },
                          .keepSelected = true},
                         {.number = 18,
                          .caption = u"Шестигранник"_s,
                          .items =
                              {
                                  {u"Шестигранник"_s, 7},
                              },
                          .keepSelected = true},
                     },
                 .openCategory = 18},
                {.caption = u"Цветной металлопрокат"_s,
                 .fontFamily = u"Arial"_s,
                 .geometry = QRect(8, 8, 160, 401),
                 .categories =
                     {
                         {.number = 16,
                          .caption = u"Круг"_s,
                          .items =
                              {
                                  {u"Круг медный"_s, 45},
                                  {u"Круг латунный"_s, 46},
                              },
                          .keepSelected = true},
                         {.number = 19,
                          .caption = u"Проволока"_s,
                          .items =
                              {
                                  {u"Проволока латунная"_s, 40},
                                  {u"Проволока константановая"_s, 47},
                                  {u"Проволока из сплавов (в ассортименте)"_s, 48},
                                  {u"Проволока из оловянно- цинковой бронзы"_s, 52},
                                  {u"Проволока из кремнемарганцевой бронзы"_s, 53},
                                  {u"Проволока из берилливой бронзы"_s, 54},
                                  {u"Термоэлектродная проволока из меди и сплава копель"_s, 55},
                                  {u"Проволока нейзильберовая"_s, 56},
                              },
                          .keepSelected = true},
                         {.number = 20,
                          .caption = u"Квадрат"_s,
                          .items =
                              {
                                  {u"Квадрат латунный"_s, 43},
                              },
                          .keepSelected = true},
                         {.number = 21,
                          .caption = u"Полоса"_s,
                          .items =
                              {
                                  {u"Листы и полосы медные"_s, 44},
                              },
                          .keepSelected = true},
                         {.number = 24,
                          .caption = u"Гайка"_s,
                          .items =
                              {
                                  {u"Гайка из латуни с крупным шагом резьбы"_s, 50},
                              }},
                     },
                 .openCategory = 24},
                {.caption = u"Силовые кабели"_s,
                 .geometry = QRect(8, 8, 160, 401),
                 .categories =
                     {
                         {.number = 22,
                          .caption = u"Силовые кабели"_s,
                          .items =
                              {
                                  {u"Алюминевый силовой кабель"_s, 41},
                                  {u"Медный силовой кабель"_s, 57},
                              },
                          .look = {.text = Qt::white}},
                     },
                 .openCategory = 22},
            }};
}

} // namespace metal
