#pragma once
#include <QObject>

class TForm1;

class KreisSeite : public QObject {
    Q_OBJECT
public:
    explicit KreisSeite(TForm1& form);

private:
    TForm1& form_;
};
