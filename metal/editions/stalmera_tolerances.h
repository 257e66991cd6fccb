#pragma once

#include <QDialog>

namespace platform {
class ComboBox;
}

class QLineEdit;

namespace metal {

// Stalmera's tolerances dialog "Отклонения": the limit deviations of seamless pipes of increased
// and of ordinary accuracy for a range of outer diameters picked in it. It keeps what it shows
// from one showing to the next.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

private:
    void ComboBox1Change();
    void Button1Click();

    platform::ComboBox *ranges_;
    QLineEdit *increased_;
    QLineEdit *ordinary_;
};

} // namespace metal
