#include "steel_tape.h"

#include <metal/pattern/pattern_page.h>
#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>

#include <QLabel>

namespace metal {

namespace {

const QString SMassByLengthItem = QStringLiteral("Расчет массы по длине");
const QString SLengthByMassItem = QStringLiteral("Расчет длины по массе");
const QString SScopeFirstLine = QStringLiteral("Настоящий стандарт распространяется на стальную ленту ");
const QString SScopeSecondLine = QStringLiteral("шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм");
const QString SWidthCaption = QStringLiteral("Ширина, мм.");
const QString SThicknessCaption = QStringLiteral("при толщине, мм");
const QString SExampleCaption = QStringLiteral("Пример обозначения:");
const QString SExample = QStringLiteral("Лента 3,5 х 50 БСт2пс");
const QString SExampleHint = QStringLiteral("Расшифровать обозначения");
const QString SExampleWidth = QStringLiteral("50");
const QString SExampleThickness = QStringLiteral("3.5");
const QString SLockNotice = QStringLiteral("Расчет невозможен. Отмена режима-\"Очистить\"");
const QString SComputeCaption = QStringLiteral("Расчитать");
const QString SLockNoticeName = QStringLiteral("Label245");

// Kilograms per metre and metres per kilogram of each width and thickness, as tabulated. Three
// rows hold the mended values where the printed ones were misprints: 85 × 2.2 (printed 1.486 and
// 0.673), the reverse of 32 × 2.2 (printed 1.8761) and of 25 × 3.0 (printed 1.7241).
constexpr PairRow tapes[] = {
    {u"20", u"1.2", 0.188L, 5.3191L},  {u"20", u"1.4", 0.22L, 4.5454L},   {u"20", u"1.5", 0.236L, 4.236L},
    {u"20", u"1.6", 0.251L, 3.984L},   {u"20", u"1.8", 0.283L, 3.5335L},  {u"20", u"2.0", 0.314L, 3.1847L},
    {u"20", u"2.2", 0.345L, 2.8985L},  {u"20", u"2.5", 0.393L, 2.5445L},  {u"20", u"3.0", 0.471L, 2.1231L},
    {u"20", u"3.5", 0.55L, 1.8181L},   {u"22", u"1.2", 0.207L, 4.8309L},  {u"22", u"1.4", 0.242L, 4.1322L},
    {u"22", u"1.5", 0.259L, 3.861L},   {u"22", u"1.6", 0.276L, 3.6231L},  {u"22", u"1.8", 0.311L, 3.2154L},
    {u"22", u"2.0", 0.345L, 2.8985L},  {u"22", u"2.2", 0.38L, 2.6315L},   {u"22", u"2.5", 0.432L, 2.3148L},
    {u"22", u"3.0", 0.518L, 1.9305L},  {u"22", u"3.5", 0.604L, 1.6556L},  {u"25", u"1.2", 0.236L, 4.236L},
    {u"25", u"1.4", 0.275L, 3.6363L},  {u"25", u"1.5", 0.294L, 3.401L},   {u"25", u"1.6", 0.314L, 3.1847L},
    {u"25", u"1.8", 0.353L, 2.8328L},  {u"25", u"2.0", 0.393L, 2.5445L},  {u"25", u"2.2", 0.432L, 2.3137L},
    {u"25", u"2.5", 0.491L, 2.0408L},  {u"25", u"3.0", 0.589L, 1.6977L},  {u"25", u"3.5", 0.687L, 1.4556L},
    {u"28", u"1.2", 0.264L, 3.7878L},  {u"28", u"1.4", 0.308L, 3.2467L},  {u"28", u"1.5", 0.327L, 3.0581L},
    {u"28", u"1.6", 0.352L, 2.8409L},  {u"28", u"1.8", 0.396L, 2.5252L},  {u"28", u"2.0", 0.44L, 2.2727L},
    {u"28", u"2.2", 0.484L, 2.0661L},  {u"28", u"2.5", 0.55L, 1.8181L},   {u"28", u"3.0", 0.659L, 1.5174L},
    {u"28", u"3.5", 0.769L, 1.3L},     {u"30", u"1.4", 0.33L, 3.03L},     {u"30", u"1.5", 0.353L, 2.8328L},
    {u"30", u"1.6", 0.377L, 2.6525L},  {u"30", u"1.8", 0.424L, 2.3584L},  {u"30", u"2.0", 0.471L, 2.1231L},
    {u"30", u"2.2", 0.518L, 1.9305L},  {u"30", u"2.5", 0.589L, 1.6977L},  {u"30", u"3.0", 0.707L, 1.4144L},
    {u"30", u"3.5", 0.824L, 1.2135L},  {u"32", u"1.4", 0.352L, 2.84L},    {u"32", u"1.5", 0.377L, 2.652L},
    {u"32", u"1.6", 0.402L, 2.4875L},  {u"32", u"1.8", 0.452L, 2.2123L},  {u"32", u"2.0", 0.502L, 1.992L},
    {u"32", u"2.2", 0.553L, 1.8083L},  {u"32", u"2.5", 0.628L, 1.5923L},  {u"32", u"3.0", 0.754L, 1.3262L},
    {u"32", u"3.5", 0.879L, 1.1376L},  {u"36", u"1.4", 0.396L, 2.5252L},  {u"36", u"1.5", 0.424L, 2.3584L},
    {u"36", u"1.6", 0.452L, 2.2123L},  {u"36", u"1.8", 0.509L, 1.9646L},  {u"36", u"2.0", 0.565L, 1.7699L},
    {u"36", u"2.2", 0.622L, 1.6077L},  {u"36", u"2.5", 0.707L, 1.4144L},  {u"36", u"3.0", 0.848L, 1.1792L},
    {u"36", u"3.5", 0.989L, 1.011L},   {u"40", u"1.4", 0.44L, 2.2727L},   {u"40", u"1.5", 0.471L, 2.1231L},
    {u"40", u"1.6", 0.502L, 1.992L},   {u"40", u"1.8", 0.565L, 1.7699L},  {u"40", u"2.0", 0.628L, 1.5923L},
    {u"40", u"2.2", 0.691L, 1.447L},   {u"40", u"2.5", 0.785L, 1.2738L},  {u"40", u"3.0", 0.942L, 1.061L},
    {u"40", u"3.5", 1.099L, 0.909L},   {u"45", u"1.4", 0.495L, 2.02L},    {u"45", u"1.5", 0.53L, 1.886L},
    {u"45", u"1.6", 0.565L, 1.7699L},  {u"45", u"1.8", 0.636L, 1.5723L},  {u"45", u"2.0", 0.707L, 1.4144L},
    {u"45", u"2.2", 0.777L, 1.287L},   {u"45", u"2.5", 0.883L, 1.1325L},  {u"45", u"3.0", 1.06L, 0.9433L},
    {u"45", u"3.5", 1.236L, 0.809L},   {u"50", u"1.4", 0.55L, 1.8181L},   {u"50", u"1.5", 0.589L, 1.6977L},
    {u"50", u"1.6", 0.628L, 1.5923L},  {u"50", u"1.8", 0.707L, 1.4144L},  {u"50", u"2.0", 0.785L, 1.2738L},
    {u"50", u"2.2", 0.864L, 1.1574L},  {u"50", u"2.5", 0.981L, 1.019L},   {u"50", u"3.0", 1.178L, 0.8488L},
    {u"50", u"3.5", 1.374L, 0.7278L},  {u"60", u"2.0", 0.942L, 1.061L},   {u"60", u"2.2", 1.036L, 0.9652L},
    {u"60", u"2.5", 1.178L, 0.8488L},  {u"60", u"3.0", 1.413L, 0.7077L},  {u"60", u"3.5", 1.649L, 0.6064L},
    {u"63", u"2.0", 0.989L, 1.011L},   {u"63", u"2.2", 1.088L, 0.9191L},  {u"63", u"2.5", 1.236L, 0.809L},
    {u"63", u"3.0", 1.484L, 0.6738L},  {u"63", u"3.5", 1.731L, 0.5777L},  {u"65", u"2.0", 1.021L, 0.9794L},
    {u"65", u"2.2", 1.123L, 0.89L},    {u"65", u"2.5", 1.276L, 0.7836L},  {u"65", u"3.0", 1.531L, 0.6531L},
    {u"65", u"3.5", 1.786L, 0.5599L},  {u"70", u"2.0", 1.072L, 0.9328L},  {u"70", u"2.2", 1.209L, 0.8271L},
    {u"70", u"2.5", 1.374L, 0.7278L},  {u"70", u"3.0", 1.649L, 0.606L},   {u"70", u"3.5", 1.923L, 0.52L},
    {u"75", u"2.0", 1.178L, 0.8488L},  {u"75", u"2.2", 1.295L, 0.7722L},  {u"75", u"2.5", 1.472L, 0.6793L},
    {u"75", u"3.0", 1.766L, 0.5662L},  {u"75", u"3.5", 2.061L, 0.485L},   {u"80", u"2.0", 1.256L, 0.796L},
    {u"80", u"2.2", 1.382L, 0.7235L},  {u"80", u"2.5", 1.57L, 0.6369L},   {u"80", u"3.0", 1.884L, 0.53L},
    {u"80", u"3.5", 2.198L, 0.4549L},  {u"85", u"2.0", 1.334L, 0.7496L},  {u"85", u"2.2", 1.468L, 0.6811L},
    {u"85", u"2.5", 1.668L, 0.599L},   {u"85", u"3.0", 2.002L, 0.499L},   {u"85", u"3.5", 2.336L, 0.428L},
    {u"90", u"2.5", 1.766L, 0.566L},   {u"90", u"3.0", 2.12L, 0.471L},    {u"90", u"3.5", 2.473L, 0.4043L},
    {u"100", u"2.5", 1.963L, 0.509L},  {u"100", u"3.0", 2.355L, 0.4246L}, {u"100", u"3.5", 2.748L, 0.3639L},
    {u"110", u"2.5", 2.159L, 0.4631L}, {u"110", u"3.0", 2.591L, 0.3859L}, {u"110", u"3.5", 3.022L, 0.331L},
    {u"120", u"2.5", 2.355L, 0.4246L}, {u"120", u"3.0", 2.826L, 0.3538L}, {u"120", u"3.5", 3.297L, 0.3033L},
    {u"130", u"2.5", 2.551L, 0.392L},  {u"130", u"3.0", 3.062L, 0.3265L}, {u"130", u"3.5", 3.572L, 0.2799L},
    {u"150", u"2.5", 2.944L, 0.3396L}, {u"150", u"3.0", 3.533L, 0.283L},  {u"150", u"3.5", 4.121L, 0.2426L},
    {u"160", u"2.5", 3.136L, 0.3188L}, {u"160", u"3.0", 3.768L, 0.2653L}, {u"160", u"3.5", 4.396L, 0.2274L},
    {u"170", u"2.5", 3.332L, 0.3L},    {u"170", u"3.0", 4.004L, 0.2497L}, {u"170", u"3.5", 4.671L, 0.214L},
    {u"175", u"2.5", 3.434L, 0.2912L}, {u"175", u"3.0", 4.121L, 0.2426L}, {u"175", u"3.5", 4.808L, 0.2079L},
    {u"190", u"2.5", 3.724L, 0.2685L}, {u"190", u"3.0", 4.475L, 0.2234L}, {u"190", u"3.5", 5.22L, 0.1915L},
    {u"200", u"2.5", 3.92L, 0.2551L},  {u"200", u"3.0", 4.71L, 0.2123L},  {u"200", u"3.5", 5.495L, 0.1819L},
    {u"200", u"4.0", 6.28L, 0.1592L},  {u"200", u"4.5", 7.065L, 0.1415L}, {u"200", u"5.0", 7.85L, 0.1273L},
    {u"215", u"3.0", 5.063L, 0.1975L}, {u"215", u"3.5", 5.907L, 0.1692L}, {u"215", u"4.0", 6.751L, 0.1481L},
    {u"215", u"4.5", 7.595L, 0.1316L}, {u"215", u"5.0", 8.439L, 0.1184L}, {u"220", u"3.0", 5.181L, 0.193L},
    {u"220", u"3.5", 6.045L, 0.1654L}, {u"220", u"4.0", 6.908L, 0.1447L}, {u"220", u"4.5", 7.772L, 0.12886L},
    {u"220", u"5.0", 8.635L, 0.1158L},
};

// Shows the example's sizes (texts only) and locks the calculation until the page is cleared.
void Label244Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.sizeCombo->setText(SExampleWidth);
    c.subSizeCombo->setText(SExampleThickness);
    c.calcButton->setEnabled(false);
    page.component(SLockNoticeName)->show();
}

// The clear also lifts the example's lock.
void Button5Click(PatternPage &page)
{
    page.controls().calcButton->setEnabled(true);
    pattern::clearButtonClick(page);
    page.component(SLockNoticeName)->hide();
}

void Edit77Enter(PatternPage &page) { page.controls().inputEdit->clear(); }

} // namespace

PageDescription steelTapePage(const UnitWords &)
{
    PageDescription page;
    page.names = {.modeGroup = 39,
                  .sizeCaption = 237,
                  .sizeCombo = 52,
                  .subSizeCaption = 238,
                  .subSizeCombo = 53,
                  .inputCaption = 242,
                  .inputEdit = 77,
                  .resultBox = 39,
                  .resultCaption = 241,
                  .resultEdit = 76,
                  .calcButton = 78,
                  .clearButton = 5};
    page.layout = {.modeGroup = {16, 48, 321, 81},
                   .sizeCaption = {16, 136},
                   .sizeCombo = {16, 152, 129},
                   .subSizeCaption = {192, 136},
                   .subSizeCombo = {192, 152, 145},
                   .inputCaption = {120, 192},
                   .inputEdit = {104, 208, 121},
                   .resultBox = {16, 240, 321, 73},
                   // 4 pixels lower than designed, so that the caption clears the box's frame.
                   .resultCaption = {88, 20},
                   .resultEdit = {88, 36, 121},
                   .calcButton = {176, 336, 75, 25},
                   .clearButton = {256, 336, 75, 25}};
    page.modeGroupCaption = SCalcConditionsCaption;
    page.modeItems = {SMassByLengthItem, SLengthByMassItem};
    // The captions carry their units, the same in every edition.
    page.words = {SLengthInMetres, {}, SMassInKilograms, {}};
    page.sizeCaption = SWidthCaption;
    page.subSizeCaption = SThicknessCaption;
    page.subSizeItems = {};
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.calcCaption = SComputeCaption;
    page.clearCaption = SClearButtonCaptionPlain;
    page.pairs = tapes;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    const QString tahoma = QStringLiteral("Tahoma");
    page.extras = {
        {.kind = Extra::Label,
         .name = "Label235",
         .text = SScopeFirstLine,
         .at = {24, 8},
         .color = Qt::red,
         .underline = true},
        {.kind = Extra::Label,
         .name = "Label236",
         .text = SScopeSecondLine,
         .at = {40, 24},
         .color = Qt::red,
         .underline = true},
        {Extra::Label, "Label243", SExampleCaption, {48, 176}},
        {.kind = Extra::Label,
         .name = "Label244",
         .text = SExample,
         .at = {160, 176},
         .color = Qt::red,
         .fontFamily = tahoma,
         .cursor = Qt::PointingHandCursor,
         .statusHint = SExampleHint,
         .toolTip = SExampleHint,
         .onClick = Label244Click},
        {.kind = Extra::Label,
         .name = SLockNoticeName,
         .text = SLockNotice,
         .at = {48, 320},
         .visible = false,
         .color = Qt::blue,
         .underline = true,
         .fontFamily = tahoma},
    };
    // Another width picked or typed: the thickness list shows no choice and, for a width, offers its
    // thicknesses. The width header selects the thickness header, writes the no-choice text and warns.
    page.on.sizeComboChange = pattern::refillSubSizesNotSelected;
    page.on.calcButtonClick = pattern::warnAtSizeHeader;
    page.on.clearButtonClick = Button5Click;
    page.on.inputEditEnter = Edit77Enter;
    page.tabOrder = {Focus::ModeGroup,   Focus::SizeCombo,  Focus::SubSizeCombo, Focus::ResultEdit,
                     Focus::ClearButton, Focus::CalcButton, Focus::InputEdit};
    return page;
}

} // namespace metal
