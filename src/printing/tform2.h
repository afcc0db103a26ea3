#pragma once
#include <QDialog>

class TForm1;

// The print dialog; also the frame of two extra views.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form);

private:
    TForm1& form1_;
};
