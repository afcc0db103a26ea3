#include "affe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "export/listenspeichern.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/modul.h"
#include "shell/tform1.h"
#include "support/testumgebung.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"
#include "ui/tspinbutton.h"

namespace {

constexpr std::size_t ProtokollLaenge = 50;

// Controls the monkey leaves alone: they end the program, or open the
// platform's own dialog (printer or file choice), which no answer reaches.
const QStringList Ausgelassen = {QStringLiteral("SpeedStop"), QStringLiteral("ProgrammBeenden1"),
                                 QStringLiteral("ButtonDruckerwahl")};

// Where a print goes: a file that can be written, and the places that cannot.
const QStringList DruckZiele = {QStringLiteral("datei"), QStringLiteral("ordner"), QStringLiteral("fehlt"),
                                QStringLiteral("schreibgeschuetzt"), QStringLiteral("voll")};

// "nan" or "inf" in any case, not inside a word: what a number that is no
// number turns into ("NAN", "-INF", "inf"), also right behind the X or Y of a
// list line ("XINF"); "Information" or "Finanz" do not count.
bool ZeigtUnzahl(const QString& text)
{
    static const QRegularExpression muster(
        QString::fromUtf8("(^|[^a-z\u00e4\u00f6\u00fc\u00df])([Nn][Aa][Nn]|[Ii][Nn][Ff])([^A-Za-z\u00c4\u00d6"
                          "\u00dc\u00e4\u00f6\u00fc\u00df]|$)"));
    return muster.match(text).hasMatch();
}

std::string alsText(const QString& s)
{
    return s.toStdString();
}

// The window that keys go to: the dialog the monkey works, else the main window.
QWindow* FensterVon(QWidget* w)
{
    return w && w->window() ? w->window()->windowHandle() : nullptr;
}

} // namespace

// What a click on "Drucken" must leave behind.
struct Affe::Druckerwartung {
    bool plan = false; // the active module has something to print
    QString ziel;      // one of DruckZiele
    QString datei;
    QStringList seiteVorher;
    QByteArray dateiVorher;
};

Affe::Affe(TestUmgebung& env, std::uint64_t saat) : env_(env), saat_(saat), zufall_(saat)
{
    spur_ = qEnvironmentVariableIntValue("AFFE_SPUR") >= 2;
    if (qEnvironmentVariableIntValue("AFFE_SPUR") >= 3) {
        struct Zeitgeber : QObject {
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Timer || e->type() == QEvent::ZeroTimerEvent)
                    std::printf("    Zeitgeber %s %s\n", o->metaObject()->className(),
                                qPrintable(o->objectName()));
                return false;
            }
        };
        qApp->installEventFilter(new Zeitgeber);
    }
    druckDatei_ = ordner_.filePath(QStringLiteral("affe.pdf"));
    // Every print goes into a file of the monkey's; none reaches a printer.
    qputenv("MENSURA_PRINT_PDF", QFile::encodeName(druckDatei_));
    QDir(ordner_.path()).mkdir(QStringLiteral("ordner"));
    QFile schreibgeschuetzt(ordner_.filePath(QStringLiteral("schreibgeschuetzt.pdf")));
    if (schreibgeschuetzt.open(QIODevice::WriteOnly))
        schreibgeschuetzt.write("alt");
    schreibgeschuetzt.close();
    schreibgeschuetzt.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);

    // The file dialog of the list exports is answered at random too: cancelled, a file
    // of the monkey's, or a folder, which cannot take a file (a message, nothing lost).
    SetzeDateiwahl([this](Listenformat format, const QString&) {
        const int w = zufall(3);
        const QString endung = format == Listenformat::Csv ? QStringLiteral(".csv") : QStringLiteral(".dxf");
        const QString datei = w == 0   ? QString()
                              : w == 1 ? ordner_.filePath(QStringLiteral("liste") + endung)
                                       : ordner_.filePath(QStringLiteral("ordner"));
        neueAntworten_ << QStringLiteral("dateiwahl %1")
                              .arg(w == 0   ? QStringLiteral("abbruch")
                                   : w == 1 ? QStringLiteral("datei")
                                            : QStringLiteral("ordner"));
        return datei;
    });

    // Boxes with OK only are answered OK; questions at random (or as the script says).
    Meldungen::setAntwort([this](const Meldung& m) {
        if ((m.flags & 0x0F) != MB_OKCANCEL)
            return IDOK;
        int a;
        if (!antworten_.empty()) {
            a = antworten_.front();
            antworten_.pop_front();
        } else {
            a = wurf(50) ? IDOK : IDCANCEL;
        }
        neueAntworten_ << (a == IDOK ? QStringLiteral("antwort ok") : QStringLiteral("antwort abbruch"));
        return a;
    });
}

Affe::~Affe()
{
    if (dialog_)
        dialog_->hide();
    qunsetenv("MENSURA_PRINT_PDF");
    SetzeDateiwahl({});
}

int Affe::zufall(int n)
{
    if (n <= 1)
        return 0;
    return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(zufall_));
}

// --- finding controls ---

template <class T> QList<T*> Affe::sichtbare(QWidget* wurzel, bool nurAktiv) const
{
    QList<T*> r;
    if (!wurzel)
        return r;
    for (T* w : wurzel->findChildren<T*>())
        if (w->isVisible() && (!nurAktiv || w->isEnabled()) && !Ausgelassen.contains(w->objectName()))
            r << w;
    return r;
}

// A control's name in an action line: its object name when that names one
// visible control of its window, else the path from its named parent.
QString Affe::nameVon(const QWidget* w) const
{
    const QString n = w->objectName();
    if (!n.isEmpty()) {
        int gleich = 0;
        for (const QWidget* x : w->window()->findChildren<QWidget*>(n))
            gleich += x->isVisible();
        if (gleich <= 1)
            return n;
    }
    const QWidget* p = w->parentWidget();
    if (!p)
        return n;
    int i = 0;
    for (const QObject* o : p->children()) {
        if (o == w)
            break;
        i += o->isWidgetType() && QString::fromLatin1(o->metaObject()->className()) ==
                                      QString::fromLatin1(w->metaObject()->className());
    }
    return nameVon(p) + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char('#') + QString::number(i);
}

QWidget* Affe::finden(const QString& name) const
{
    QList<QWidget*> wurzeln{&env_.form()};
    if (dialog_)
        wurzeln.prepend(dialog_.data());
    const int schraeg = name.lastIndexOf(QLatin1Char('/'));
    if (schraeg < 0) {
        for (QWidget* wurzel : wurzeln) {
            if (wurzel->objectName() == name)
                return wurzel;
            for (QWidget* w : wurzel->findChildren<QWidget*>(name))
                if (w->isVisible())
                    return w;
        }
        return nullptr;
    }
    QWidget* p = finden(name.left(schraeg));
    const QString rest = name.mid(schraeg + 1);
    const QString klasse = rest.section(QLatin1Char('#'), 0, 0);
    const int index = rest.section(QLatin1Char('#'), 1).toInt();
    if (!p)
        return nullptr;
    int i = 0;
    for (QObject* o : p->children())
        if (o->isWidgetType() && QString::fromLatin1(o->metaObject()->className()) == klasse) {
            if (i == index)
                return static_cast<QWidget*>(o);
            ++i;
        }
    return nullptr;
}

// --- random actions ---

QString Affe::zufallsAktion()
{
    if (dialog_)
        return dialogAktion();
    TForm1& form = env_.form();
    QWidget* seiten = form.NotebookHaupt;
    const int art = zufall(100);

    if (art < 8) {
        // A module from the tool bar: every module's button. (The throw that once chose
        // between a plugged-in module and one still to come keeps the runs' sequences.)
        const bool angemeldet = wurf(85);
        QList<int> m;
        for (const int modus : form.ModulReihe())
            if (QToolButton* b = form.SpeedButton(modus);
                b && b->isVisible() && b->isEnabled() && (!angemeldet || form.ModulFuerModus(modus)))
                m << modus;
        if (!m.isEmpty())
            return QStringLiteral("leiste %1").arg(m.at(zufall(int(m.size()))));
    } else if (art < 13) {
        const bool angemeldet = wurf(85);
        QList<int> m;
        for (const int modus : form.ModulReihe())
            if (QAction* a = form.MenuItem(modus);
                a && a->isVisible() && a->isEnabled() && (!angemeldet || form.ModulFuerModus(modus)))
                m << modus;
        if (!m.isEmpty())
            return QStringLiteral("menue %1").arg(form.MenuItem(m.at(zufall(int(m.size()))))->objectName());
    } else if (art < 20) {
        // Any other item of the menus that can be chosen now.
        QStringList namen;
        std::function<void(QMenu*)> sammeln = [&](QMenu* menue) {
            for (QAction* a : menue->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                    continue;
                if (a->menu()) {
                    sammeln(a->menu());
                    continue;
                }
                bool modul = false;
                for (const int modus : form.ModulReihe())
                    modul |= form.MenuItem(modus) == a;
                if (!modul && !a->objectName().isEmpty() && !Ausgelassen.contains(a->objectName()))
                    namen << a->objectName();
            }
        };
        for (QAction* a : form.menuBar()->actions())
            if (a->menu() && a->isVisible())
                sammeln(a->menu());
        if (!namen.isEmpty())
            return QStringLiteral("menue ") + namen.at(zufall(int(namen.size())));
    } else if (art < 23) {
        return QStringLiteral("klick SpeedDrucker");
    } else if (art < 40) {
        const auto felder = sichtbare<TNumEdit>(seiten);
        if (!felder.isEmpty())
            return QStringLiteral("klick ") + nameVon(felder.at(zufall(int(felder.size()))));
    } else if (art < 47) {
        return zufallsAblage();
    } else if (art < 59) {
        const auto knoepfe = sichtbare<QAbstractButton>(seiten);
        if (!knoepfe.isEmpty())
            return QStringLiteral("klick ") + nameVon(knoepfe.at(zufall(int(knoepfe.size()))));
    } else if (art < 64) {
        const auto spins = sichtbare<TSpinButton>(seiten);
        if (!spins.isEmpty())
            return QStringLiteral("spin %1 %2")
                .arg(nameVon(spins.at(zufall(int(spins.size())))),
                     wurf(50) ? QStringLiteral("oben") : QStringLiteral("unten"));
    } else if (art < 67) {
        const auto listen = sichtbare<QAbstractItemView>(seiten);
        if (!listen.isEmpty()) {
            QAbstractItemView* l = listen.at(zufall(int(listen.size())));
            const int zeilen = l->model() ? l->model()->rowCount(l->rootIndex()) : 0;
            if (zeilen > 0)
                return QStringLiteral("zeile %1 %2").arg(nameVon(l)).arg(zufall(zeilen));
        }
    } else if (art < 69) {
        const auto combos = sichtbare<QComboBox>(seiten);
        if (!combos.isEmpty())
            return QStringLiteral("combo %1 %2")
                .arg(nameVon(combos.at(zufall(int(combos.size())))),
                     wurf(50) ? QStringLiteral("hoch") : QStringLiteral("runter"));
    } else if (art < 72) {
        // A click anywhere on the page: paint boxes, labels, lists, frames.
        QList<QWidget*> alle;
        for (QWidget* w : sichtbare<QWidget>(seiten))
            if (!qobject_cast<QAbstractButton*>(w) && w->width() > 0 && w->height() > 0)
                alle << w;
        if (!alle.isEmpty()) {
            QWidget* w = alle.at(zufall(int(alle.size())));
            return QStringLiteral("punkt %1 %2 %3")
                .arg(nameVon(w))
                .arg(zufall(w->width()))
                .arg(zufall(w->height()));
        }
    }
    return QStringLiteral("tasten ") + zufallsTasten();
}

QString Affe::zufallsTasten()
{
    // Letters that open a menu of the menu bar with Alt are left out: the
    // monkey works the menus through their items.
    QString menueBuchstaben;
    for (QAction* a : env_.form().menuBar()->actions()) {
        const int und = a->text().indexOf(QLatin1Char('&'));
        if (und >= 0 && und + 1 < a->text().size())
            menueBuchstaben += a->text().at(und + 1).toLower();
    }
    static const QStringList benannt = {
        QStringLiteral("Return"),    QStringLiteral("Tab"),    QStringLiteral("Backtab"),
        QStringLiteral("Backspace"), QStringLiteral("Escape"), QStringLiteral("F1"),
        QStringLiteral("F2"),        QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V"),
        QStringLiteral("Ctrl+X"),    QStringLiteral("Ctrl+A"), QStringLiteral("Shift+Insert"),
        QStringLiteral("Delete"),    QStringLiteral("Home"),   QStringLiteral("End"),
        QStringLiteral("Left"),      QStringLiteral("Right"),  QStringLiteral("Up"),
        QStringLiteral("Down"),      QStringLiteral("Space"),  QStringLiteral("Shift+End"),
        QStringLiteral("Shift+Home")};
    // Weights: digits, separators and minus, letters, keys with names, Alt and a letter.
    QStringList folge;
    const int laenge = 1 + zufall(12);
    for (int i = 0; i < laenge; ++i) {
        const int art = zufall(100);
        if (art < 45) {
            folge << QString(QChar(u'0' + zufall(10)));
        } else if (art < 60) {
            static const char zeichen[] = {',', '.', '-', '+'};
            folge << QString(QLatin1Char(zeichen[zufall(4)]));
        } else if (art < 66) {
            static const char buchstaben[] = {'a', 'e', 'E', 'x', 'n', 'i'};
            folge << QString(QLatin1Char(buchstaben[zufall(6)]));
        } else if (art < 97) {
            // F1 opens the help window: rarely.
            QString t = benannt.at(zufall(int(benannt.size())));
            if (t == QLatin1String("F1") && wurf(70))
                t = QStringLiteral("Return");
            folge << t;
        } else {
            const QChar c(u'a' + zufall(26));
            if (!menueBuchstaben.contains(c))
                folge << QStringLiteral("Alt+") + c;
        }
    }
    return folge.join(QLatin1Char(' '));
}

// A clipboard text: huge and tiny exponents, thousands of digits, NaN, inf,
// control bytes, both separators, nothing at all.
QString Affe::zufallsAblage()
{
    static const QStringList texte = {QStringLiteral("1e4000"),
                                      QStringLiteral("-1E4932"),
                                      QStringLiteral("9.9e99999"),
                                      QStringLiteral("1e308"),
                                      QStringLiteral("1,7e308"),
                                      QStringLiteral("1e-4000"),
                                      QStringLiteral("4,9e-324"),
                                      QStringLiteral("1e-20"),
                                      QStringLiteral("NaN"),
                                      QStringLiteral("nan"),
                                      QStringLiteral("inf"),
                                      QStringLiteral("-INF"),
                                      QStringLiteral("Infinity"),
                                      QStringLiteral("\x01\x02\t"),
                                      QStringLiteral("12\n34"),
                                      QStringLiteral("\r\n"),
                                      QStringLiteral("1,5"),
                                      QStringLiteral("1.5"),
                                      QStringLiteral("1.234,5"),
                                      QStringLiteral("-0,0004"),
                                      QStringLiteral("0"),
                                      QStringLiteral("100"),
                                      QStringLiteral("12,345678901234567890"),
                                      QStringLiteral("999999999999999999999"),
                                      QStringLiteral("1e18"),
                                      QStringLiteral("-"),
                                      QStringLiteral(","),
                                      QStringLiteral(" 7 "),
                                      QStringLiteral("1E"),
                                      QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92"),
                                      QString::fromUtf8("\xc2\xbd"),
                                      QStringLiteral("1e+18"),
                                      QStringLiteral("0x1p3")};
    const int art = zufall(100);
    if (art < 8)
        return QStringLiteral("ablage leer");
    if (art < 20)
        return QStringLiteral("ablage ziffern %1").arg(1000 + zufall(9000));
    if (art < 22)
        return QStringLiteral("ablage ziffern 1048576"); // one megabyte
    if (art < 26)
        return QStringLiteral("ablage nul");
    if (art < 70)
        return QStringLiteral("ablage text ") +
               QString::fromLatin1(QUrl::toPercentEncoding(texte.at(zufall(int(texte.size())))));
    // A random number text.
    QString t;
    if (wurf(30))
        t += QLatin1Char('-');
    for (int i = zufall(25); i >= 0; --i)
        t += QChar(u'0' + zufall(10));
    if (wurf(60)) {
        t += wurf(70) ? QLatin1Char(',') : QLatin1Char('.');
        for (int i = zufall(12); i >= 0; --i)
            t += QChar(u'0' + zufall(10));
    }
    if (wurf(15))
        t += QStringLiteral("e%1").arg(zufall(40) - 20);
    return QStringLiteral("ablage text ") + QString::fromLatin1(QUrl::toPercentEncoding(t));
}

// A step in the dialog the program has shown: one of its buttons, Escape, or
// closing it as the window's close box does.
QString Affe::dialogAktion()
{
    const QString name = dialog_->objectName();
    if (++dialogSchritte_ <= 4) {
        const int art = zufall(100);
        if (art < 65) {
            const auto knoepfe = sichtbare<QAbstractButton>(dialog_.data());
            if (!knoepfe.isEmpty()) {
                QAbstractButton* k = knoepfe.at(zufall(int(knoepfe.size())));
                QString zeile = QStringLiteral("dialog %1 klick %2").arg(name, nameVon(k));
                if (k->objectName() == QLatin1String("ButtonbeginDrucken"))
                    zeile += QLatin1Char(' ') +
                             (wurf(60) ? DruckZiele.first() : DruckZiele.at(zufall(int(DruckZiele.size()))));
                return zeile;
            }
        } else if (art < 80) {
            return QStringLiteral("dialog %1 taste Escape").arg(name);
        }
    }
    return QStringLiteral("dialog %1 schliessen").arg(name);
}

// --- carrying out one line ---

void Affe::tasten(const QString& folge)
{
    QWindow* fenster = FensterVon(&env_.form());
    for (const QString& t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (QApplication::activeWindow() && QApplication::activeWindow() != &env_.form())
            fenster = FensterVon(QApplication::activeWindow());
        if (!fenster)
            return;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        QString taste = t;
        auto zusatz = [&](const char* vorsatz, Qt::KeyboardModifier m) {
            const QString v = QString::fromLatin1(vorsatz);
            if (taste.size() > v.size() && taste.startsWith(v)) {
                mods |= m;
                taste = taste.mid(v.size());
            }
        };
        zusatz("Ctrl+", Qt::ControlModifier);
        zusatz("Shift+", Qt::ShiftModifier);
        zusatz("Alt+", Qt::AltModifier);
        if (auto* f = qobject_cast<TNumEdit*>(QApplication::focusWidget()))
            bearbeitet_ = f;
        static const QMap<QString, Qt::Key> namen = {
            {QStringLiteral("Return"), Qt::Key_Return},   {QStringLiteral("Tab"), Qt::Key_Tab},
            {QStringLiteral("Backtab"), Qt::Key_Backtab}, {QStringLiteral("Backspace"), Qt::Key_Backspace},
            {QStringLiteral("Escape"), Qt::Key_Escape},   {QStringLiteral("F1"), Qt::Key_F1},
            {QStringLiteral("F2"), Qt::Key_F2},           {QStringLiteral("Delete"), Qt::Key_Delete},
            {QStringLiteral("Home"), Qt::Key_Home},       {QStringLiteral("End"), Qt::Key_End},
            {QStringLiteral("Left"), Qt::Key_Left},       {QStringLiteral("Right"), Qt::Key_Right},
            {QStringLiteral("Up"), Qt::Key_Up},           {QStringLiteral("Down"), Qt::Key_Down},
            {QStringLiteral("Space"), Qt::Key_Space},     {QStringLiteral("Insert"), Qt::Key_Insert}};
        if (namen.contains(taste)) {
            QTest::keyClick(fenster, namen.value(taste), mods);
        } else if (taste.size() == 1 && taste.at(0).unicode() < 128) {
            const char c = taste.at(0).toLatin1();
            if ((mods & (Qt::ControlModifier | Qt::AltModifier)) && taste.at(0).isLetter()) {
                // With Ctrl or Alt a letter is its key, as the keyboard sends it.
                const char klein = taste.at(0).toLower().toLatin1();
                QTest::keyClick(fenster, static_cast<Qt::Key>(Qt::Key_A + (klein - 'a')), mods);
            } else {
                QTest::keyClick(fenster, c, mods);
            }
        }
        QApplication::processEvents();
        // Alt and a button's letter press the button on a timer of a tenth of a second
        // (its click is animated); it is waited for, so the click comes at this key.
        if (mods & Qt::AltModifier)
            for (QAbstractButton* b : env_.form().findChildren<QAbstractButton*>())
                if (b->isDown()) {
                    QTest::qWait(150);
                    break;
                }
        // Each key is an action of its own for the count of boxes.
        abschnitte_.push_back(Meldungen::protokoll().size());
    }
}

bool Affe::ausfuehren(const QString& zeile)
{
    TForm1& form = env_.form();
    const QStringList w = zeile.split(QLatin1Char(' '));
    const QString verb = w.value(0);
    auto klick = [](QWidget* ziel, QPoint p) {
        QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, p);
        QApplication::processEvents();
    };

    if (verb == QLatin1String("leiste")) {
        QToolButton* b = form.SpeedButton(w.value(1).toInt());
        if (!b || !b->isVisible())
            return false;
        klick(b, b->rect().center());
        return true;
    }
    if (verb == QLatin1String("menue")) {
        for (QAction* a : form.findChildren<QAction*>(w.value(1)))
            if (a->isEnabled()) {
                if (a == form.Einfgen1)
                    if (auto* f = qobject_cast<TNumEdit*>(QApplication::focusWidget()))
                        bearbeitet_ = f;
                a->trigger();
                QApplication::processEvents();
                return true;
            }
        return false;
    }
    if (verb == QLatin1String("klick") || verb == QLatin1String("punkt")) {
        QWidget* ziel = finden(w.value(1));
        if (!ziel)
            return false;
        QPoint p = ziel->rect().center();
        if (verb == QLatin1String("punkt"))
            p = QPoint(w.value(2).toInt(), w.value(3).toInt());
        if (auto* sicht = qobject_cast<QAbstractScrollArea*>(ziel))
            ziel = sicht->viewport();
        klick(ziel, p);
        return true;
    }
    if (verb == QLatin1String("spin")) {
        auto* s = qobject_cast<TSpinButton*>(finden(w.value(1)));
        if (!s)
            return false;
        const auto h =
            w.value(2) == QLatin1String("oben") ? TSpinButton::Haelfte::Oben : TSpinButton::Haelfte::Unten;
        klick(s, s->rechteck(h).center());
        return true;
    }
    if (verb == QLatin1String("zeile")) {
        auto* l = qobject_cast<QAbstractItemView*>(finden(w.value(1)));
        if (!l || !l->model())
            return false;
        const QModelIndex i = l->model()->index(w.value(2).toInt(), 0, l->rootIndex());
        if (!i.isValid())
            return false;
        l->scrollTo(i);
        klick(l->viewport(), l->visualRect(i).center());
        return true;
    }
    if (verb == QLatin1String("combo")) {
        auto* c = qobject_cast<QComboBox*>(finden(w.value(1)));
        if (!c)
            return false;
        klick(c, QPoint(2, 2));
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::keyClick(c, w.value(2) == QLatin1String("hoch") ? Qt::Key_Up : Qt::Key_Down);
        QApplication::processEvents();
        return true;
    }
    if (verb == QLatin1String("tasten")) {
        tasten(zeile.section(QLatin1Char(' '), 1));
        return true;
    }
    if (verb == QLatin1String("ablage")) {
        QClipboard* ablage = QApplication::clipboard();
        const QString art = w.value(1);
        if (art == QLatin1String("leer"))
            ablage->clear();
        else if (art == QLatin1String("ziffern"))
            ablage->setText(QString(QStringLiteral("1234567890"))
                                .repeated(w.value(2).toInt() / 10 + 1)
                                .left(w.value(2).toInt()));
        else if (art == QLatin1String("nul"))
            ablage->setText(QString(QStringLiteral("12")) + QChar(0) + QStringLiteral("34"));
        else
            ablage->setText(QUrl::fromPercentEncoding(w.value(2).toLatin1()));
        return true;
    }
    if (verb == QLatin1String("dialog")) {
        if (!dialog_ || dialog_->objectName() != w.value(1))
            return false;
        const QString was = w.value(2);
        if (was == QLatin1String("schliessen")) {
            if (auto* d = qobject_cast<QDialog*>(dialog_.data()))
                d->reject();
            else
                dialog_->close();
            QApplication::processEvents();
            return true;
        }
        if (was == QLatin1String("taste")) {
            QTest::keyClick(FensterVon(dialog_.data()), Qt::Key_Escape);
            QApplication::processEvents();
            return true;
        }
        QWidget* k = finden(w.value(3));
        if (!k)
            return false;
        if (k->objectName() == QLatin1String("ButtonbeginDrucken")) {
            druck_ = std::make_unique<Druckerwartung>();
            Modul* m = form.AktivesModul();
            druck_->plan = m && m->Druck().has_value();
            druck_->ziel = w.value(4, DruckZiele.first());
            const QMap<QString, QString> pfade = {
                {QStringLiteral("datei"), druckDatei_},
                {QStringLiteral("ordner"), ordner_.filePath(QStringLiteral("ordner"))},
                {QStringLiteral("fehlt"), ordner_.filePath(QStringLiteral("fehlt/affe.pdf"))},
                {QStringLiteral("schreibgeschuetzt"),
                 ordner_.filePath(QStringLiteral("schreibgeschuetzt.pdf"))},
                {QStringLiteral("voll"), QStringLiteral("/dev/full")}};
            druck_->datei = pfade.value(druck_->ziel, druckDatei_);
            if (druck_->ziel == QLatin1String("datei"))
                QFile::remove(druckDatei_);
            QFile vorher(druck_->datei);
            if (druck_->ziel == QLatin1String("schreibgeschuetzt") && vorher.open(QIODevice::ReadOnly))
                druck_->dateiVorher = vorher.readAll();
            for (TNumEdit* f : form.findChildren<TNumEdit*>())
                druck_->seiteVorher << nameVon(f) + QLatin1Char('=') + f->text() +
                                           (f->isEnabled() ? QStringLiteral(" an") : QStringLiteral(" aus")) +
                                           (f->isReadOnly() ? QStringLiteral(" gesperrt") : QString());
            qputenv("MENSURA_PRINT_PDF", QFile::encodeName(druck_->datei));
        }
        // The button is pressed without the mouse: the real dialog is modal, and a
        // release that followed a click which closed it would land on the main window.
        if (auto* b = qobject_cast<QAbstractButton*>(k))
            b->click();
        QApplication::processEvents();
        qputenv("MENSURA_PRINT_PDF", QFile::encodeName(druckDatei_));
        return true;
    }
    return false;
}

// The dialogs the program has shown since the action began: the message
// service recorded them instead of running them; the monkey shows the last
// one and works it with its next actions.
void Affe::dialogeOeffnen()
{
    const auto& gezeigt = Meldungen::gezeigteDialoge();
    if (gezeigt.empty() || dialog_)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->objectName() == gezeigt.back()) {
            dialog_ = w;
            dialogSchritte_ = 0;
            w->show();
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            return;
        }
}

// After every action: the help window and pop-up menus are closed, a dialog
// that closed itself is done with, the main window is active again.
void Affe::aufraeumen()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QApplication::activePopupWidget()->close();
        QApplication::processEvents();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QTextBrowser*>(w) && w->isVisible())
            w->close();
    if (dialog_ && !dialog_->isVisible())
        dialog_ = nullptr;
    if (!dialog_ && QApplication::activeWindow() != &env_.form()) {
        env_.form().activateWindow();
        QApplication::setActiveWindow(&env_.form());
    }
    QApplication::processEvents();
}

bool Affe::Schritt()
{
    const QString zeile = zufallsAktion();
    ++statistik_[zeile.section(QLatin1Char(' '), 0, 0)];
    return pruefen(zeile);
}

bool Affe::Abspielen(const QStringList& zeilen)
{
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen.at(i).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')) ||
            zeile.startsWith(QLatin1String("antwort")))
            continue;
        antworten_.clear();
        for (int j = i + 1; j < zeilen.size() && zeilen.at(j).trimmed().startsWith(QLatin1String("antwort"));
             ++j)
            antworten_.push_back(zeilen.at(j).contains(QLatin1String("abbruch")) ? IDCANCEL : IDOK);
        if (!pruefen(zeile))
            return false;
    }
    return true;
}

// Carries out one line and checks what must hold after it.
bool Affe::pruefen(const QString& zeile)
{
    ++aktionen_;
    Meldungen::leeren();
    abschnitte_.clear();
    neueAntworten_.clear();
    druck_.reset();
    protokoll_.push_back(zeile);
    if (beiAktion)
        beiAktion(zeile);
    QElapsedTimer uhr;
    uhr.start();
    ausfuehren(zeile);
    aufraeumen();
    dialogeOeffnen();
    for (const QString& a : std::as_const(neueAntworten_)) {
        protokoll_.push_back(a);
        if (beiAktion)
            beiAktion(a);
    }
    while (protokoll_.size() > ProtokollLaenge)
        protokoll_.pop_front();
    const qint64 ms = uhr.elapsed();
    if (ms > laengsteMs_) {
        laengsteMs_ = ms;
        laengste_ = zeile;
    }
    if (spur_) {
        // The state after the action, for finding out why a line does what it does.
        QStringList t;
        for (TNumEdit* f : env_.form().findChildren<TNumEdit*>())
            if (f->isVisible())
                t << nameVon(f) + QStringLiteral("=\"") + f->text() + QLatin1Char('"');
        std::printf("    Fokus %s; %s\n",
                    qPrintable(QApplication::focusWidget() ? nameVon(QApplication::focusWidget())
                                                           : QStringLiteral("-")),
                    qPrintable(t.join(QLatin1Char(' '))));
        for (const Meldung& m : Meldungen::protokoll())
            std::printf("    Box: %s\n",
                        qPrintable(QString(m.text).replace(QLatin1String("\n\r"), QLatin1String(" / "))));
    }
    if (ms > fristMs)
        return scheitern(
            QStringLiteral("Keine Antwort binnen %1 ms: die Aktion dauerte %2 ms").arg(fristMs).arg(ms));
    return pruefeFenster() && pruefeMeldungen() && pruefeFelder() && pruefeTexte();
}

bool Affe::scheitern(const QString& was)
{
    if (fehler_.isEmpty())
        fehler_ = was;
    return false;
}

// The window lives, a module or the start screen is active, nothing prints,
// and no box or dialog is left open but the one the monkey works.
bool Affe::pruefeFenster()
{
    TForm1& form = env_.form();
    if (!form.isVisible())
        return scheitern(QStringLiteral("Das Hauptfenster ist nicht mehr zu sehen"));
    if (form.Modus != ModusStartbild && !form.Beschreibung(form.Modus))
        return scheitern(QStringLiteral("Modus ist %1").arg(form.Modus));
    if (QWidget* m = QApplication::activeModalWidget(); m && m != dialog_)
        return scheitern(QStringLiteral("Ein modales Fenster ist offen: ") + m->objectName());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == &form || w == dialog_)
            continue;
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QDialog*>(w))
            return scheitern(QStringLiteral("Eine Box ist offen geblieben: %1 (%2)")
                                 .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className())));
    }
    return true;
}

// The boxes of one action: at most one, or a hint with the failure that
// follows it in the same step (the parallelogram's partial result that turns
// out negative shows both). Each box is one of the three kinds of the message
// service, an error box's text begins "ACHTUNG!". A print leaves the page as
// it was and either writes its file or names the failure.
bool Affe::pruefeMeldungen()
{
    const std::vector<Meldung>& boxen = Meldungen::protokoll();
    for (const Meldung& m : boxen) {
        const bool fehler = m.caption == QLatin1String("Fehlermeldung") && m.flags == (MB_ICONSTOP | MB_OK);
        const bool hinweis = m.caption == QLatin1String("Hinweis") && m.flags == (MB_ICONINFORMATION | MB_OK);
        const bool frage = m.caption == QLatin1String("Fehlermeldung") && m.flags == MB_OKCANCEL;
        if (!fehler && !hinweis && !frage)
            return scheitern(
                QStringLiteral("Eine Box keiner der drei Arten: \"%1\" %2").arg(m.caption).arg(m.flags));
        if (fehler && !m.text.startsWith(QLatin1String("ACHTUNG!")))
            return scheitern(QStringLiteral("Eine Fehlermeldung ohne \"ACHTUNG!\": ") + m.text);
        if (m.text.trimmed().isEmpty())
            return scheitern(QStringLiteral("Eine Box ohne Text"));
    }
    std::size_t anfang = 0;
    abschnitte_.push_back(boxen.size());
    for (const std::size_t ende : abschnitte_) {
        const std::size_t n = ende - anfang;
        if (n > 2 || (n == 2 && !(boxen[anfang].caption == QLatin1String("Hinweis") &&
                                  boxen[anfang + 1].flags == (MB_ICONSTOP | MB_OK)))) {
            QStringList t;
            for (std::size_t i = anfang; i < ende; ++i)
                t << boxen[i].text;
            return scheitern(QStringLiteral("%1 Boxen in einer Aktion: ").arg(n) +
                             t.join(QStringLiteral(" | ")));
        }
        anfang = ende;
    }

    if (!druck_)
        return true;
    const Druckerwartung& d = *druck_;
    TForm2* form2 = TForm2::instanz();
    QStringList seite;
    for (TNumEdit* f : env_.form().findChildren<TNumEdit*>())
        seite << nameVon(f) + QLatin1Char('=') + f->text() +
                     (f->isEnabled() ? QStringLiteral(" an") : QStringLiteral(" aus")) +
                     (f->isReadOnly() ? QStringLiteral(" gesperrt") : QString());
    // The fields only: a coordinate list is rebuilt from the fields whenever its
    // figure is drawn while it is shown, on paper too (the bolt circle's).
    if (seite != d.seiteVorher) {
        QStringList anders;
        for (int i = 0; i < seite.size() && i < d.seiteVorher.size(); ++i)
            if (seite.at(i) != d.seiteVorher.at(i))
                anders << d.seiteVorher.at(i) + QStringLiteral(" -> ") + seite.at(i);
        return scheitern(QStringLiteral("Der Druck hat die Seite verändert: ") +
                         anders.join(QStringLiteral("; ")));
    }
    if (!d.plan) {
        if (!boxen.empty() || !form2->isVisible())
            return scheitern(QStringLiteral("Nichts zu drucken, aber eine Box oder der Dialog ist zu"));
        return true;
    }
    if (d.ziel == QLatin1String("datei")) {
        QFile f(d.datei);
        if (!boxen.empty())
            return scheitern(QStringLiteral("Druck in eine Datei meldet: ") + boxen[0].text);
        if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF"))
            return scheitern(QStringLiteral("Der Druck hat keine PDF-Datei geschrieben: ") + d.datei);
        if (form2->isVisible())
            return scheitern(QStringLiteral("Nach dem Druck bleibt der Dialog offen"));
        return true;
    }
    if (boxen.size() != 1 || boxen[0].flags != (MB_ICONSTOP | MB_OK))
        return scheitern(QStringLiteral("Druck nach \"%1\" (%2) meldet keinen Fehler").arg(d.datei, d.ziel));
    if (!form2->isVisible())
        return scheitern(QStringLiteral("Nach dem gescheiterten Druck ist der Dialog zu"));
    if (d.ziel == QLatin1String("schreibgeschuetzt")) {
        QFile f(d.datei);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != d.dateiVorher)
            return scheitern(QStringLiteral("Die schreibgeschützte Datei wurde verändert"));
    }
    if (d.ziel == QLatin1String("fehlt") && QFileInfo::exists(QFileInfo(d.datei).path()))
        return scheitern(QStringLiteral("Der fehlende Ordner wurde angelegt"));
    return true;
}

// What the fields of the main window that can be seen show.
//
// Every field holds a number text, the empty text, or (while it is being
// typed, in a field that takes a minus) a lone "-". No field shows "nan" or
// "inf". A field shows no more places than its own places and the rounding
// allow, with these exceptions:
// - the field that has the focus and was typed or pasted into since holds what
//   is being typed or pasted until it is left: a paste is not checked (the
//   paste command), keys edit a text the program wrote (a result in the
//   general form, say), and the field's leave step writes it in its places;
// - a value of 10^18 or more is written in the general form with an exponent
//   and up to 15 significant digits, whatever the places (the number text);
//   it must be exactly that text.
// Typing keeps to the places (the key filter); texts the program writes are in
// the field's mask, and the rounding sets the places of every field it re-writes.
bool Affe::pruefeFelder()
{
    TForm1& form = env_.form();
    QWidget* aktiv = FokusVerfolger::instanz().aktiv(&form);
    if (bearbeitet_ && bearbeitet_ != aktiv)
        bearbeitet_ = nullptr;
    const int rundung = form.Rundung();
    const QChar trenner = QLatin1Char(Dezimalzeichen());
    for (TNumEdit* f : form.findChildren<TNumEdit*>()) {
        if (!f->isVisible())
            continue;
        const QString t = f->text();
        const QString name = nameVon(f);
        if (ZeigtUnzahl(t))
            return scheitern(QStringLiteral("%1 zeigt \"%2\"").arg(name, t));
        if (t.isEmpty() || f == bearbeitet_)
            continue;
        if (t == QLatin1String("-")) {
            if (f->Minus() && aktiv == f)
                continue;
            return scheitern(
                QStringLiteral("%1 zeigt ein einzelnes \"-\", ohne bearbeitet zu werden").arg(name));
        }
        const auto wert = TextAlsZahlOpt(alsText(t));
        if (!wert)
            return scheitern(QStringLiteral("%1 hält \"%2\", keine Zahl").arg(name, t));
        if (t.contains(QLatin1Char('E')) || t.contains(QLatin1Char('e'))) {
            if (std::fabs(*wert) < 1e18L ||
                QString::fromStdString(ZahlAlsText(*wert, alsText(f->Maske()))) != t)
                return scheitern(QStringLiteral("%1 zeigt einen Exponenten: \"%2\"").arg(name, t));
            continue;
        }
        const int komma = int(t.indexOf(trenner));
        const int stellen = komma < 0 ? 0 : int(t.size()) - komma - 1;
        if (stellen > f->Kommastellen() || stellen > rundung)
            return scheitern(
                QStringLiteral("%1 zeigt \"%2\": %3 Stellen, die Rundung erlaubt %4, das Feld %5")
                    .arg(name, t)
                    .arg(stellen)
                    .arg(rundung)
                    .arg(f->Kommastellen()));
    }
    return true;
}

// Lists and labels that can be seen show no "nan" or "inf" either.
bool Affe::pruefeTexte()
{
    TForm1& form = env_.form();
    for (QPlainTextEdit* m : form.findChildren<QPlainTextEdit*>())
        if (m->isVisible() && ZeigtUnzahl(m->toPlainText()))
            return scheitern(QStringLiteral("Die Liste %1 zeigt \"nan\" oder \"inf\"").arg(nameVon(m)));
    for (QLabel* l : form.findChildren<QLabel*>())
        if (l->isVisible() && ZeigtUnzahl(l->text()))
            return scheitern(QStringLiteral("%1 zeigt \"%2\"").arg(nameVon(l), l->text()));
    return true;
}

QStringList Affe::Protokoll() const
{
    return QStringList(protokoll_.begin(), protokoll_.end());
}

QString Affe::Bericht() const
{
    QString r = QStringLiteral("AFFE: %1\n").arg(fehler_.isEmpty() ? QStringLiteral("kein Fehler") : fehler_);
    r += QStringLiteral("Saat %1, Aktion %2\n").arg(saat_).arg(aktionen_);
    for (const Meldung& m : Meldungen::protokoll())
        r += QStringLiteral("Box der letzten Aktion: ") +
             QString(m.text).replace(QLatin1String("\n\r"), QLatin1String(" / ")) + QLatin1Char('\n');
    r += QStringLiteral("Die letzten Aktionen (zum Wiederholen: --skript=datei mit diesen Zeilen):\n");
    for (const QString& z : protokoll_)
        r += QStringLiteral("  ") + z + QLatin1Char('\n');
    r += QStringLiteral("Wiederholen: test_affe --saat=%1 --aktionen=%2\n").arg(saat_).arg(aktionen_);
    return r;
}

QString Affe::Statistik() const
{
    QStringList t;
    for (const auto& [verb, n] : statistik_)
        t << QStringLiteral("%1 %2").arg(verb).arg(n);
    return t.join(QStringLiteral(", ")) +
           QStringLiteral("; längste Aktion %1 ms: %2").arg(laengsteMs_).arg(laengste_.left(80));
}
