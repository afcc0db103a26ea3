/*
 * Declares the disclaimer dialog and the access to its most recently constructed instance.
 */
#pragma once
#include <QDialog>

class QPushButton;

// The disclaimer "Hinweis".
class TBtnBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget* parent = nullptr);
    static TBtnBottomDlg* instanz();
    QPushButton* OKBtn = nullptr;
};
