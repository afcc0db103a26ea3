#pragma once
#include <QObject>

class TForm1;

class VieleckSeite : public QObject {
    Q_OBJECT
public:
    explicit VieleckSeite(TForm1& form);

private:
    TForm1& form_;
};
