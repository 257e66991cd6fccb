#include "page_driver.h"

#include <QGroupBox>

// The page pattern on its representative page, the special beam page abcPage2, and each of the
// pattern's departures on a page that has it.

namespace {

const QString NoSelection = QStringLiteral("Нет выбора");
const QString NotSelected = QStringLiteral("Не выбрано");
const QString LengthCaption = QStringLiteral("Длина:");
const QString MassCaption = QStringLiteral("Масса:");
const QString MetresUnit = QStringLiteral("метр (ов)");
const QString KilogramsUnit = QStringLiteral("килограмм (ов)");

struct SpecialBeamPage : testing::Test {
    PageDriver p{2};

    QString calculate(int size, const QString &input) const
    {
        p.pick("ComboBox1", size);
        p.type("Edit1", input);
        p.click("Button2");
        return p.text("Edit2");
    }
};

TEST_F(SpecialBeamPage, StartsAsDesigned)
{
    auto *mode = p.find<platform::RadioGroup>("RadioGroup1");
    EXPECT_EQ(mode->title(), "Рассчитать");
    EXPECT_EQ(mode->itemIndex(), 0);
    EXPECT_EQ(mode->button(0)->text(), "Массу по длине");
    EXPECT_EQ(mode->button(1)->text(), "Длину по массе");
    EXPECT_EQ(p.text("Label1"), "Номер балки:");
    EXPECT_EQ(p.text("Label2"), LengthCaption);
    EXPECT_EQ(p.text("Label3"), MetresUnit);
    EXPECT_EQ(p.text("Label4"), MassCaption);
    EXPECT_EQ(p.text("Label5"), KilogramsUnit);
    EXPECT_EQ(p.text("ComboBox1"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox1")->itemIndex(), -1);
    EXPECT_EQ(p.combo("ComboBox1")->count(), 13);
    EXPECT_EQ(p.combo("ComboBox1")->itemText(0), NotSelected);
    EXPECT_EQ(p.text("Edit1"), "1");
    EXPECT_EQ(p.text("Edit2"), "");
    EXPECT_EQ(p.find<QGroupBox>("GroupBox1")->title(), "Итоги расчета:");
    EXPECT_EQ(p.find<QPushButton>("Button1")->text(), "&Очистить");
    EXPECT_EQ(p.find<QPushButton>("Button2")->text(), "&Расчет");
}

TEST_F(SpecialBeamPage, StandsInItsPlaces)
{
    EXPECT_EQ(p.find("RadioGroup1")->geometry(), QRect(24, 16, 305, 105));
    EXPECT_EQ(p.find("Label1")->pos(), QPoint(24, 144));
    EXPECT_EQ(p.find("ComboBox1")->pos(), QPoint(24, 168));
    EXPECT_EQ(p.find("ComboBox1")->width(), 97);
    EXPECT_EQ(p.find("Label2")->pos(), QPoint(152, 144));
    EXPECT_EQ(p.find("Edit1")->pos(), QPoint(152, 168));
    EXPECT_EQ(p.find("Edit1")->width(), 65);
    EXPECT_EQ(p.find("Label3")->pos(), QPoint(224, 176));
    EXPECT_EQ(p.find("GroupBox1")->geometry(), QRect(24, 208, 313, 105));
    // The result controls sit inside the result box.
    for (const char *inside : {"Label4", "Edit2", "Label5"})
        EXPECT_EQ(p.find(inside)->parentWidget(), p.find("GroupBox1")) << inside;
    EXPECT_EQ(p.find("Label4")->pos(), QPoint(16, 32));
    EXPECT_EQ(p.find("Edit2")->geometry().topLeft(), QPoint(16, 56));
    EXPECT_EQ(p.find("Edit2")->width(), 121);
    EXPECT_EQ(p.find("Label5")->pos(), QPoint(152, 64));
    EXPECT_EQ(p.find("Button1")->geometry(), QRect(240, 336, 75, 25));
    EXPECT_EQ(p.find("Button2")->geometry(), QRect(152, 336, 75, 25));
}

TEST_F(SpecialBeamPage, MultipliesTheInputByTheFactorOfTheChosenSize)
{
    p.click("Button2");
    EXPECT_EQ(p.text("Edit2"), NoSelection);
    EXPECT_EQ(calculate(1, "1"), "16,9");
    EXPECT_EQ(calculate(2, "2,5"), "69,75");
    EXPECT_EQ(calculate(6, "7"), "329");
    EXPECT_EQ(calculate(12, "1e20"), "7,76E21");
    EXPECT_EQ(calculate(1, "0,00001"), "0,000169");
    EXPECT_EQ(calculate(1, " -2 "), "-33,8");
    EXPECT_EQ(calculate(1, "0"), "0");
    p.choose("RadioGroup1", 1);
    EXPECT_EQ(calculate(1, "3"), "0,17751");
    EXPECT_EQ(calculate(12, "100"), "1,289");
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(SpecialBeamPage, ModeChangeSwapsTheCaptionsAndClears)
{
    calculate(3, "5");
    p.choose("RadioGroup1", 1);
    EXPECT_EQ(p.text("Label2"), MassCaption);
    EXPECT_EQ(p.text("Label3"), KilogramsUnit);
    EXPECT_EQ(p.text("Label4"), LengthCaption);
    EXPECT_EQ(p.text("Label5"), MetresUnit);
    EXPECT_EQ(p.text("ComboBox1"), NoSelection);
    EXPECT_EQ(p.combo("ComboBox1")->itemIndex(), 3);
    EXPECT_EQ(p.text("Edit1"), "1");
    EXPECT_EQ(p.text("Edit2"), "");
    // The whole of a longer caption shows.
    EXPECT_GE(p.find("Label3")->width(), p.find("Label3")->sizeHint().width());

    p.choose("RadioGroup1", 0);
    EXPECT_EQ(p.text("Label2"), LengthCaption);
    EXPECT_EQ(p.text("Label3"), MetresUnit);
    EXPECT_EQ(p.text("Label4"), MassCaption);
    EXPECT_EQ(p.text("Label5"), KilogramsUnit);
}

TEST_F(SpecialBeamPage, ChoosingTheChosenModeAgainDoesNotClear)
{
    calculate(1, "2");
    p.choose("RadioGroup1", 0);
    EXPECT_EQ(p.text("Edit2"), "33,8");
    EXPECT_EQ(p.text("Edit1"), "2");
}

TEST_F(SpecialBeamPage, ClearShowsNoSelectionButKeepsTheChosenSize)
{
    calculate(5, "3");
    p.click("Button1");
    EXPECT_EQ(p.text("ComboBox1"), NoSelection);
    EXPECT_EQ(p.text("Edit1"), "1");
    EXPECT_EQ(p.text("Edit2"), "");
    EXPECT_EQ(p.find<platform::RadioGroup>("RadioGroup1")->itemIndex(), 0);
    p.click("Button2");
    EXPECT_EQ(p.text("Edit2"), "42,8");
}

TEST_F(SpecialBeamPage, NoValidSizeGivesNoSelectionWithoutReadingTheInput)
{
    p.type("Edit1", "abc");
    p.click("Button2");
    EXPECT_EQ(p.text("Edit2"), NoSelection);
    calculate(1, "1");
    EXPECT_EQ(calculate(0, "abc"), NoSelection);
    // A typed size selects no item.
    p.combo("ComboBox1")->lineEdit()->selectAll();
    testsupport::typeText(p.combo("ComboBox1")->lineEdit(), "14С");
    p.click("Button2");
    EXPECT_EQ(p.text("Edit2"), NoSelection);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(SpecialBeamPage, BadInputShowsTheErrorBoxAndKeepsTheResult)
{
    const struct {
        QString input;
        QString message;
    } cases[] = {
        {"abc", "'abc' is not a valid floating point value."},
        {"2.5", "'2.5' is not a valid floating point value."},
        {"", "'' is not a valid floating point value."},
        {"1e4932", "Floating point overflow."},
    };
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.input.toStdString());
        testsupport::boxes().shown.clear();
        calculate(1, "1");
        EXPECT_EQ(calculate(1, bad.input), "16,9");
        ASSERT_EQ(testsupport::boxes().shown.size(), 1);
        EXPECT_EQ(testsupport::boxes().shown[0].kind, testsupport::ShownBox::Error);
        EXPECT_EQ(testsupport::boxes().shown[0].text, bad.message);
    }
}

// Records, in order, every text that a clear or a mode change writes into the page's lists and edits.
struct TextChanges {
    TextChanges(const PageDriver &p, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *list = p.page->findChild<platform::ComboBox *>(name);
            QLineEdit *field = list ? list->lineEdit() : p.find<QLineEdit>(name);
            QObject::connect(field, &QLineEdit::textChanged, [this, name] { order << name; });
        }
    }
    QStringList order;
};

// Brings every list and edit away from what the clear writes.
void fillPage(const PageDriver &p, const QString &size, const QString &subSize, const QString &input,
              const QString &calc)
{
    p.pick(size, 1);
    if (!subSize.isEmpty())
        p.pick(subSize, 1);
    p.type(input, "2");
    p.click(calc);
}

TEST(PatternOptions, ClearWritesItsListTextAndStepsInThePagesOrder)
{
    const struct {
        int page;
        QString size, subSize, input, result, calc, clear;
        QString listText;
        QStringList order;
    } pages[] = {
        {2, "ComboBox1", "", "Edit1", "Edit2", "Button2", "Button1", NoSelection, {"ComboBox1", "Edit2", "Edit1"}},
        {13, "ComboBox14", "", "Edit25", "Edit26", "Button27", "Button28", NotSelected,
         {"ComboBox14", "Edit25", "Edit26"}},
        {18, "ComboBox19", "ComboBox18", "Edit33", "Edit34", "Button35", "Button36", NotSelected,
         {"ComboBox19", "ComboBox18", "Edit33", "Edit34"}},
        {23, "ComboBox28", "ComboBox29", "Edit43", "Edit44", "Button45", "Button46", NotSelected,
         {"ComboBox29", "ComboBox28", "Edit43", "Edit44"}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        PageDriver p(page.page);
        fillPage(p, page.size, page.subSize, page.input, page.calc);
        TextChanges changes(p, page.order);
        p.click(page.clear);
        EXPECT_EQ(changes.order, page.order);
        EXPECT_EQ(p.text(page.size), page.listText);
        if (!page.subSize.isEmpty()) {
            EXPECT_EQ(p.text(page.subSize), page.listText);
        }
        EXPECT_EQ(p.text(page.input), "1");
        EXPECT_EQ(p.text(page.result), "");
    }
}

TEST(PatternOptions, ModeChangeClearsAfterOrBeforeItsCaptions)
{
    const struct {
        int page;
        QString mode, size, input, result, calc, inputCaption;
        QString captionWhenCleared;
    } pages[] = {
        {2, "RadioGroup1", "ComboBox1", "Edit1", "Edit2", "Button2", "Label2", MassCaption},
        {13, "RadioGroup14", "ComboBox14", "Edit25", "Edit26", "Button27", "Label68", LengthCaption},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        PageDriver p(page.page);
        fillPage(p, page.size, "", page.input, page.calc);
        QString captionWhenCleared;
        QObject::connect(p.find<QLineEdit>(page.result), &QLineEdit::textChanged,
                         [&] { captionWhenCleared = p.text(page.inputCaption); });
        p.choose(page.mode, 1);
        EXPECT_EQ(captionWhenCleared, page.captionWhenCleared);
        EXPECT_EQ(p.text(page.inputCaption), MassCaption);
    }
}

TEST(PatternOptions, ResultUnitShowsItsDesignTextUntilTheFirstModeChange)
{
    PageDriver p(13);
    EXPECT_EQ(p.text("Label71"), "килограммы");
    p.choose("RadioGroup14", 1);
    EXPECT_EQ(p.text("Label71"), MetresUnit);
    p.choose("RadioGroup14", 0);
    EXPECT_EQ(p.text("Label71"), KilogramsUnit);
}

TEST(PatternOptions, NoChoiceTextOfThePage)
{
    PageDriver p(22);
    p.pick("ComboBox26", 1);
    p.pick("ComboBox27", 0);
    p.type("Edit41", "abc");
    p.click("Button43");
    EXPECT_EQ(p.text("Edit42"), NotSelected);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST(PatternOptions, PrecisionAndDoubleResultOfTheBallsPage)
{
    PageDriver p(6);
    p.pick("ComboBox6", 1);
    p.choose("RadioGroup7", 1);
    p.click("Button12");
    EXPECT_EQ(p.text("Edit12"), "71,43");
    // 1e4930 kilograms of balls is within the extended range but beyond the double one.
    p.type("Edit11", "1e4930");
    p.click("Button12");
    EXPECT_EQ(p.text("Edit12"), "71,43");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].text, "Floating point overflow.");
}

TEST(PatternOptions, SizeListWithoutHeaderItem)
{
    PageDriver p(18);
    EXPECT_EQ(p.combo("ComboBox19")->count(), 24);
    EXPECT_EQ(p.combo("ComboBox19")->itemText(0), "20");
    EXPECT_EQ(p.text("ComboBox19"), NotSelected);
}

TEST(PatternOptions, RefilledSecondListWithOrWithoutHeaderItem)
{
    PageDriver equal(18);
    equal.pick("ComboBox19", 0);
    EXPECT_EQ(equal.combo("ComboBox18")->items(), QStringList({"3", "4"}));
    PageDriver unequal(22);
    unequal.pick("ComboBox26", 2);
    EXPECT_EQ(unequal.combo("ComboBox27")->items(), QStringList({NoSelection, "3", "4"}));
}

TEST(PatternOptions, SecondListRefilledOnClickOrOnChange)
{
    // The unequal angles refill on a pick only; typing a size leaves the thicknesses alone.
    PageDriver unequal(22);
    unequal.pick("ComboBox26", 2);
    unequal.combo("ComboBox26")->lineEdit()->selectAll();
    testsupport::typeText(unequal.combo("ComboBox26")->lineEdit(), "40/25");
    EXPECT_EQ(unequal.combo("ComboBox27")->items(), QStringList({NoSelection, "3", "4"}));
    // The bent angles' size change runs on typing too.
    PageDriver bent(23);
    bent.pick("ComboBox28", 6);
    bent.pick("ComboBox29", 3);
    bent.combo("ComboBox28")->lineEdit()->selectAll();
    testsupport::typeText(bent.combo("ComboBox28")->lineEdit(), "5");
    EXPECT_EQ(bent.combo("ComboBox29")->itemIndex(), 0);
    EXPECT_EQ(bent.text("ComboBox29"), NoSelection);
}

TEST(PatternOptions, TabOrderOfThePage)
{
    PageDriver p(18);
    EXPECT_EQ(p.find("RadioGroup18")->findChildren<QRadioButton *>().last()->nextInFocusChain(),
              p.find("ComboBox18"));
    QWidget *afterThickness = p.find("ComboBox18")->nextInFocusChain();
    while (afterThickness->parentWidget() == p.find("ComboBox18"))
        afterThickness = afterThickness->nextInFocusChain();
    EXPECT_EQ(afterThickness, p.find("ComboBox19"));
}

} // namespace
