// The field rows of a page from one table: each row's frame under every label
// and field, the usual values of what a row leaves out, the order of the rows.
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "shell/feldzeilen.h"
#include "ui/feldsperre.h"
#include "ui/tnumedit.h"

class FeldZeilenTest : public QObject {
    Q_OBJECT

private slots:
    void rahmenGehoertZurZeile();
    void ausgelassenesHatDenUeblichenWert();
};

namespace {
// The frames of the page (a label is a frame too, it is not counted).
QList<QFrame*> rahmenVon(const QWidget& seite)
{
    QList<QFrame*> r;
    for (QFrame* f : seite.findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(f) && !qobject_cast<TNumEdit*>(f))
            r.push_back(f);
    return r;
}
} // namespace

void FeldZeilenTest::rahmenGehoertZurZeile()
{
    QWidget seite;
    auto* davor = new QLabel(QStringLiteral("davor"), &seite); // made before the rows
    TNumEdit* a = nullptr;
    TNumEdit* b = nullptr;
    TNumEdit* c = nullptr;
    QFrame* rahmenB = nullptr;
    FeldZeilen zeilen;
    zeilen.Anlegen(&seite,
                   {
                       {.feld = "FeldA",
                        .ziel = &a,
                        .label = "A",
                        .x = 10,
                        .y = 20,
                        .w = 100,
                        .h = 22,
                        .rahmen = {.name = "RahmenA", .x = 4, .y = 4, .w = 120, .h = 41}},
                       {.feld = "FeldB",
                        .ziel = &b,
                        .label = "B",
                        .x = 10,
                        .y = 70,
                        .w = 100,
                        .h = 22,
                        .rahmen = {.name = "RahmenB", .x = 4, .y = 54, .w = 120, .h = 41, .erhaben = true},
                        .rahmenZiel = &rahmenB},
                       {.feld = "FeldC", .ziel = &c, .label = "C", .x = 10, .y = 120, .w = 100, .h = 22},
                   },
                   QFont());

    // Two frames: the third row has none.
    const QList<QFrame*> rahmen = rahmenVon(seite);
    QCOMPARE(rahmen.size(), 2);
    auto* rahmenA = seite.findChild<QFrame*>(QStringLiteral("RahmenA"));
    QVERIFY(rahmenA);
    QCOMPARE(rahmenB, seite.findChild<QFrame*>(QStringLiteral("RahmenB")));
    QCOMPARE(rahmenA->geometry(), QRect(4, 4, 120, 41));
    QCOMPARE(rahmenA->frameShape(), QFrame::Box);
    QCOMPARE(rahmenA->frameShadow(), QFrame::Sunken);
    QCOMPARE(rahmenB->geometry(), QRect(4, 54, 120, 41));
    QCOMPARE(rahmenB->frameShadow(), QFrame::Raised);

    // Both lie under every label and field, also under what the page made before the rows.
    const QObjectList stapel = seite.children(); // bottom first
    for (QFrame* r : rahmen)
        for (QWidget* w : std::initializer_list<QWidget*>{davor, a, b, c})
            QVERIFY2(stapel.indexOf(r) < stapel.indexOf(w), qPrintable(r->objectName()));
    for (const char* name : {"A", "B", "C"}) {
        bool gefunden = false;
        for (QLabel* l : seite.findChildren<QLabel*>())
            if (l->text() == QLatin1String(name)) {
                gefunden = true;
                for (QFrame* r : rahmen)
                    QVERIFY(stapel.indexOf(r) < stapel.indexOf(l));
            }
        QVERIFY2(gefunden, name);
    }
}

void FeldZeilenTest::ausgelassenesHatDenUeblichenWert()
{
    QWidget seite;
    TNumEdit* eingabe = nullptr;
    TNumEdit* ergebnis = nullptr;
    QLabel* label = nullptr;
    const int gesperrtVorher = FeldSperreAnzahl();
    FeldZeilen zeilen;
    zeilen.Anlegen(&seite,
                   {
                       {.feld = "Eingabe",
                        .ziel = &eingabe,
                        .labelName = "LabelEingabe",
                        .label = "Länge",
                        .labelZiel = &label},
                       {.feld = "Ergebnis",
                        .ziel = &ergebnis,
                        .maxLaenge = 8,
                        .stellen = 0,
                        .minus = true,
                        .entertaste = false,
                        .ergebnis = true,
                        .sperre = false},
                   },
                   QFont());
    QVERIFY(eingabe && ergebnis && label);
    // Left out: 23 characters, 3 places, no minus, Enter moves on, a Tab stop, in the read-only switch.
    QCOMPARE(eingabe->maxLength(), 23);
    QCOMPARE(eingabe->Kommastellen(), 3);
    QVERIFY(!eingabe->Minus());
    QVERIFY(eingabe->Entertaste());
    QVERIFY(eingabe->isEnabled());
    QCOMPARE(eingabe->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(label->objectName(), QStringLiteral("LabelEingabe"));
    QCOMPARE(label->text(), QStringLiteral("Länge"));
    QCOMPARE(label->buddy(), eingabe);
    // Named: as given; a result is disabled until the first one and no Tab stop.
    QCOMPARE(ergebnis->maxLength(), 8);
    QCOMPARE(ergebnis->Kommastellen(), 0);
    QVERIFY(ergebnis->Minus());
    QVERIFY(!ergebnis->Entertaste());
    QVERIFY(!ergebnis->isEnabled());
    QCOMPARE(ergebnis->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(FeldSperreAnzahl(), gesperrtVorher + 1);
    // The rows in their order.
    QCOMPARE(zeilen.Felder(), (std::vector<TNumEdit*>{eingabe, ergebnis}));
}

QTEST_MAIN(FeldZeilenTest)
#include "feldzeilen_test.moc"
