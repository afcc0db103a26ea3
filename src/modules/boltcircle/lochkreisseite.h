#pragma once
#include <QObject>

class TForm1;

class LochkreisSeite : public QObject {
    Q_OBJECT
public:
    explicit LochkreisSeite(TForm1& form);

private:
    TForm1& form_;
};
