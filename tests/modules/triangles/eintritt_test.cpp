// The triangle solvers run when a field is entered, show their box and move the
// focus from inside OnEnter. The focus tracker must keep that pattern in order:
// the box causes no enter or exit of its own, a focus move made in OnEnter wins
// (the last of several), and no enter runs inside another. Real boxes, closed
// as a user closes them.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "numedit/zahltext.h"
#include "support/tastatur.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

using namespace Qt::StringLiterals;

namespace {
enum class Weg { Tab, Enter, Klick, Code };
enum class Eingriff {
    BoxUndWeiter,  // a box, then the focus to C (the hypotenuse message moving to c)
    Weiter,        // the focus to C without a box (a result moving to NEU)
    BoxUndBleiben, // a box, then the focus to the entered field itself
    ZweiZiele,     // the focus to A, then to N (the out-of-range reset, then NEU)
    BoxUndKette,   // a box and on to C, whose enter shows a box and moves on to A
};

void boxSchliessenLassen()
{
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
}

void Box(QStringList& log)
{
    log << QStringLiteral("box");
    boxSchliessenLassen();
    Fehlermeldung(QStringLiteral("ACHTUNG!"));
}
} // namespace

class EintrittTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetzeDezimalzeichen(',');
        Meldungen::setAntwort(nullptr);
    }
    void cleanupTestCase()
    {
        Meldungen::setAntwort([](const Meldung&) { return IDOK; });
    }

    void muster_data();
    void muster();
};

void EintrittTest::muster_data()
{
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("eingriff");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("fokusDanach");

    const QStringList boxWeiter{u"exit A"_s, u"enter B"_s, u"box"_s, u"exit B"_s, u"enter C"_s};
    const QStringList weiter{u"exit A"_s, u"enter B"_s, u"exit B"_s, u"enter C"_s};
    const QStringList bleiben{u"exit A"_s, u"enter B"_s, u"box"_s};
    const QStringList zweiZiele{u"exit A"_s, u"enter B"_s, u"exit B"_s, u"enter N"_s};
    const QStringList kette{u"exit A"_s,  u"enter B"_s, u"box"_s,    u"exit B"_s,
                            u"enter C"_s, u"box"_s,     u"exit C"_s, u"enter A"_s};
    for (const auto& [name, weg] : {std::pair{"tab", Weg::Tab}, std::pair{"enter", Weg::Enter},
                                    std::pair{"click", Weg::Klick}, std::pair{"code", Weg::Code}}) {
        const QString n = QString::fromLatin1(name);
        QTest::newRow(qPrintable(n + u", box and on"_s))
            << int(weg) << int(Eingriff::BoxUndWeiter) << boxWeiter << u"C"_s;
        QTest::newRow(qPrintable(n + u", on without box"_s))
            << int(weg) << int(Eingriff::Weiter) << weiter << u"C"_s;
        QTest::newRow(qPrintable(n + u", box and stay"_s))
            << int(weg) << int(Eingriff::BoxUndBleiben) << bleiben << u"B"_s;
        QTest::newRow(qPrintable(n + u", two targets"_s))
            << int(weg) << int(Eingriff::ZweiZiele) << zweiZiele << u"N"_s;
        QTest::newRow(qPrintable(n + u", chain of boxes"_s))
            << int(weg) << int(Eingriff::BoxUndKette) << kette << u"A"_s;
    }
}

void EintrittTest::muster()
{
    QFETCH(int, weg);
    QFETCH(int, eingriff);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, fokusDanach);
    const auto e = static_cast<Eingriff>(eingriff);

    QWidget form;
    FokusVerfolger::instanz().FormRegistrieren(&form);
    auto* lay = new QVBoxLayout(&form);
    auto* a = new TNumEdit;
    auto* b = new TNumEdit;
    auto* c = new TNumEdit;
    auto* n = new QPushButton(QStringLiteral("&NEU"));
    a->setObjectName(QStringLiteral("A"));
    b->setObjectName(QStringLiteral("B"));
    c->setObjectName(QStringLiteral("C"));
    n->setObjectName(QStringLiteral("N"));
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(n)})
        lay->addWidget(w);

    QStringList log;
    bool aktiv = false;
    int tiefe = 0, tiefste = 0;
    // Every handler notes how deep it runs: an enter inside an enter would be 2.
    auto handler = [&](const QString& was, std::function<void()> dann) {
        return [&, was, dann] {
            if (!aktiv)
                return;
            tiefste = std::max(tiefste, ++tiefe);
            log << was;
            if (dann)
                dann();
            --tiefe;
        };
    };
    bool erstesB = true, erstesC = true;
    a->OnEnter = handler(u"enter A"_s, {});
    a->OnExit = handler(u"exit A"_s, {});
    b->OnExit = handler(u"exit B"_s, {});
    c->OnExit = handler(u"exit C"_s, {});
    b->OnEnter = handler(u"enter B"_s, [&] {
        if (!erstesB)
            return;
        erstesB = false;
        switch (e) {
        case Eingriff::BoxUndWeiter:
        case Eingriff::BoxUndKette:
            Box(log);
            c->setFocus();
            break;
        case Eingriff::Weiter:
            c->setFocus();
            break;
        case Eingriff::BoxUndBleiben:
            Box(log);
            b->setFocus();
            break;
        case Eingriff::ZweiZiele:
            a->setFocus();
            n->setFocus();
            break;
        }
    });
    c->OnEnter = handler(u"enter C"_s, [&] {
        if (e != Eingriff::BoxUndKette || !erstesC)
            return;
        erstesC = false;
        Box(log);
        a->setFocus();
    });
    FokusVerfolger::instanz().Registrieren(n, handler(u"enter N"_s, {}), {});

    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    a->setFocus();
    QApplication::processEvents();
    aktiv = true;
    TextAnFenster(&form, QStringLiteral("5"));
    switch (static_cast<Weg>(weg)) {
    case Weg::Tab:
        TastenAnFenster(&form, Qt::Key_Tab);
        break;
    case Weg::Enter:
        TastenAnFenster(&form, Qt::Key_Return);
        break;
    case Weg::Klick:
        QTest::mouseClick(b, Qt::LeftButton);
        break;
    case Weg::Code:
        b->setFocus();
        break;
    }
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
    aktiv = false;
    QCOMPARE(log, erwartet);
    QCOMPARE(tiefste, 1);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), fokusDanach);
    FokusVerfolger::instanz().Vergessen(&form);
}

QTEST_MAIN(EintrittTest)
#include "eintritt_test.moc"
