// Every output that writes a file (the print into a PDF file, the full-size
// template, the list as CSV and as DXF) against every kind of place that
// cannot take it: the file that stood there stays byte for byte, no temporary
// file is left, and the message names the file and the reason.
//
// Permissions only hold for an ordinary user, so as root the test runs as the
// user nobody (65534) in a child process; before that, in a mount namespace of
// its own, the child mounts a tmpfs of 16 KB (to fill it up) and a read-only
// one. Where that cannot be arranged the rows that need it are skipped and say why.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export/listenspeichern.h"
#include "modules/development/modus.h"
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "printing/tform2.h"
#include "shell/tform1.h"
#include "support/testumgebung.h"
#include "ui/meldungen.h"

namespace {

constexpr uid_t Niemand = 65534;

// What the child could arrange, and the reasons when it could not.
struct Vorbereitung {
    QString vollerOrdner;   // a 16 KB tmpfs of our own
    QString nurLesenOrdner; // a read-only tmpfs
    QString ohneMount;      // why there are none
    QString rechteWirken;   // empty: permissions hold for this process; else why not
} vorbereitung;

enum class Ausgabe { Druck, Schablone, Csv, Dxf };

// What stands under a name, without following it: for the comparison before and after.
struct Stand {
    char art = '-';    // '-' nothing, 'f' file, 'l' link, 'd' folder, 'g' device or other
    QByteArray inhalt; // a file's bytes, a link's target
    mode_t rechte = 0;
    bool operator==(const Stand&) const = default;
};

Stand StandVon(const QString& pfad)
{
    Stand s;
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0)
        return s;
    s.rechte = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
        s.art = 'l';
        char ziel[4096];
        const ssize_t n = ::readlink(p.constData(), ziel, sizeof ziel);
        s.inhalt = QByteArray(ziel, n > 0 ? n : 0);
        s.rechte = 0;
    } else if (S_ISREG(st.st_mode)) {
        s.art = 'f';
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly))
            s.inhalt = f.readAll();
    } else {
        s.art = S_ISDIR(st.st_mode) ? 'd' : 'g';
    }
    return s;
}

// The temporary files the writer leaves in a folder (there must be none).
QStringList Reste(const QString& ordner)
{
    return QDir(ordner).entryList({QStringLiteral(".mensura-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

QString Endung(Ausgabe a)
{
    switch (a) {
    case Ausgabe::Druck:
    case Ausgabe::Schablone:
        return QStringLiteral(".pdf");
    case Ausgabe::Csv:
        return QStringLiteral(".csv");
    case Ausgabe::Dxf:
        return QStringLiteral(".dxf");
    }
    return {};
}

// The bytes a complete file of the output begins and ends with.
bool Vollstaendig(Ausgabe a, const QByteArray& b)
{
    switch (a) {
    case Ausgabe::Druck:
    case Ausgabe::Schablone:
        return b.startsWith("%PDF") && b.trimmed().endsWith("%%EOF");
    case Ausgabe::Csv:
        return b.startsWith("\xEF\xBB\xBFN;X;Y\r\n") && b.endsWith("\r\n");
    case Ausgabe::Dxf:
        return b.contains("SECTION") && b.trimmed().endsWith("EOF");
    }
    return false;
}

QString Rahmen(Ausgabe a, const QString& pfad, const QString& grund)
{
    if (a == Ausgabe::Csv || a == Ausgabe::Dxf)
        return QStringLiteral("ACHTUNG!\n\rDie Liste konnte nicht gespeichert werden.\n\r") + pfad +
               QStringLiteral("\n\r") + grund;
    return QStringLiteral("ACHTUNG!\n\rDer Druck konnte nicht gespeichert werden.\n\rDatei: ") + pfad +
           QStringLiteral("\n\r") + grund;
}

// The output written to pfad as a user does it.
void Ausgeben(TestUmgebung& env, Ausgabe a, const QString& pfad)
{
    TForm2* form2 = TForm2::instanz();
    switch (a) {
    case Ausgabe::Druck: {
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", QFile::encodeName(pfad));
        env.auswaehlen(ModusKreis);
        env.feld("NumEdit_Kreis_D")->setFocus();
        env.tippe(QStringLiteral("100"));
        env.taste(Qt::Key_Return);
        form2->show();
        env.klick(form2->ButtonbeginDrucken);
        break;
    }
    case Ausgabe::Schablone: {
        UmgebungsVariable umleitung("MENSURA_PRINT_PDF", QFile::encodeName(pfad));
        env.auswaehlen(ModusAbwicklung);
        env.feld("NumEdit_Abwik_D")->setFocus();
        env.tippe(QStringLiteral("200"));
        env.taste(Qt::Key_Return);
        env.tippe(QStringLiteral("45"));
        env.taste(Qt::Key_Return);
        form2->show();
        env.klick(form2->ButtonZusatzDrucken);
        break;
    }
    case Ausgabe::Csv:
    case Ausgabe::Dxf:
        env.auswaehlen(ModusVieleck);
        env.tippe(QStringLiteral("100"));
        env.taste(Qt::Key_Return);
        env.klick(env.form().Knopf(QStringLiteral("Button_nText")));
        SetzeDateiwahl([pfad](Listenformat, const QString&) { return pfad; });
        (a == Ausgabe::Csv ? env.form().ListeCsv1 : env.form().ListeDxf1)->trigger();
        SetzeDateiwahl({});
        break;
    }
}

// Fills the file system of ordner to the last byte.
bool Auffuellen(const QString& ordner)
{
    QFile f(ordner + QStringLiteral("/fuellung"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (f.write(block) == block.size()) {
    }
    while (f.write("f", 1) == 1) {
    }
    return true;
}

void Leeren(const QString& ordner)
{
    QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        d.remove(n);
}

} // namespace

class DateizieleTest : public QObject {
    Q_OBJECT

private slots:
    void ausgabe_data();
    void ausgabe();
};

void DateizieleTest::ausgabe_data()
{
    QTest::addColumn<int>("ausgabe");
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund"); // empty: written

    const QString platz = QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    const QString geraet =
        QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei (ein Gerät oder eine Verbindung).");
    const QString ordnerRecht =
        QStringLiteral("Sie haben keine Berechtigung, in diesem Ordner zu schreiben.");
    const struct {
        const char* fall;
        QString grund;
    } faelle[] = {
        {"a new file", {}},
        {"an existing file", {}},
        {"a symlink to a file", {}},
        {"a name of 255 bytes", {}},
        {"a name with umlauts and spaces", {}},
        {"a full file system", platz},
        {"/dev/full", geraet},
        {"a symlink to a device node", geraet},
        {"a folder", QStringLiteral("Unter diesem Namen steht ein Ordner.")},
        {"a missing folder", QStringLiteral("Der Ordner ist nicht vorhanden.")},
        {"a read-only folder", ordnerRecht},
        {"a dangling symlink into a read-only folder", ordnerRecht},
        {"a read-only file system", QStringLiteral("Der Datenträger ist schreibgeschützt.")},
        {"a write-protected file", QStringLiteral("Die Datei ist schreibgeschützt.")},
        {"a name of 256 bytes", QStringLiteral("Der Name ist zu lang.")},
    };
    const struct {
        Ausgabe a;
        const char* name;
    } ausgaben[] = {{Ausgabe::Druck, "print"},
                    {Ausgabe::Schablone, "template"},
                    {Ausgabe::Csv, "CSV"},
                    {Ausgabe::Dxf, "DXF"}};
    for (const auto& a : ausgaben)
        for (const auto& f : faelle)
            QTest::addRow("%s, %s", a.name, f.fall) << int(a.a) << QString::fromLatin1(f.fall) << f.grund;
}

void DateizieleTest::ausgabe()
{
    QFETCH(int, ausgabe);
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    const Ausgabe a = Ausgabe(ausgabe);
    const QString endung = Endung(a);

    const bool brauchtRechte = fall.contains(QLatin1String("read-only folder"));
    if (brauchtRechte && !vorbereitung.rechteWirken.isEmpty())
        QSKIP(qPrintable(vorbereitung.rechteWirken));
    if ((fall == QLatin1String("a full file system") && vorbereitung.vollerOrdner.isEmpty()) ||
        (fall == QLatin1String("a read-only file system") && vorbereitung.nurLesenOrdner.isEmpty()))
        QSKIP(qPrintable(vorbereitung.ohneMount));

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString o = tmp.path();
    const QByteArray alt(3000, 'a'); // the file that stood there before
    auto altAnlegen = [&](const QString& pfad) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(alt), alt.size());
    };
    QStringList ordner{o}; // where no temporary file may be left
    QString pfad = o + QStringLiteral("/neu") + endung;
    QString anzeige; // the file the content must reach, when not pfad
    if (fall == QLatin1String("an existing file")) {
        altAnlegen(pfad);
    } else if (fall == QLatin1String("a symlink to a file")) {
        QVERIFY(QDir(o).mkdir(QStringLiteral("echt")));
        anzeige = o + QStringLiteral("/echt/liste") + endung;
        altAnlegen(anzeige);
        QVERIFY(QFile::link(QStringLiteral("echt/liste") + endung, pfad));
        ordner << o + QStringLiteral("/echt");
    } else if (fall == QLatin1String("a name of 255 bytes")) {
        pfad = o + QLatin1Char('/') + QString(255 - endung.size(), QLatin1Char('n')) + endung;
    } else if (fall == QLatin1String("a name of 256 bytes")) {
        pfad = o + QLatin1Char('/') + QString(256 - endung.size(), QLatin1Char('n')) + endung;
    } else if (fall == QLatin1String("a name with umlauts and spaces")) {
        pfad = o + QStringLiteral("/Maße für Größe ÄÖÜ äöü ß") + endung;
    } else if (fall == QLatin1String("a full file system")) {
        pfad = vorbereitung.vollerOrdner + QStringLiteral("/alt") + endung;
        Leeren(vorbereitung.vollerOrdner);
        altAnlegen(pfad);
        QVERIFY(Auffuellen(vorbereitung.vollerOrdner));
        ordner << vorbereitung.vollerOrdner;
    } else if (fall == QLatin1String("/dev/full")) {
        pfad = fall;
    } else if (fall == QLatin1String("a symlink to a device node")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), pfad));
    } else if (fall == QLatin1String("a folder")) {
        QVERIFY(QDir(o).mkdir(QStringLiteral("neu") + endung));
    } else if (fall == QLatin1String("a missing folder")) {
        pfad = o + QStringLiteral("/fehlt/neu") + endung;
    } else if (fall == QLatin1String("a read-only folder") ||
               fall == QLatin1String("a dangling symlink into a read-only folder")) {
        QVERIFY(QDir(o).mkdir(QStringLiteral("nurlesen")));
        const QString ro = o + QStringLiteral("/nurlesen");
        QVERIFY(QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther));
        ordner << ro;
        if (fall.startsWith(QLatin1String("a dangling")))
            QVERIFY(QFile::link(QStringLiteral("nurlesen/neu") + endung, pfad));
        else
            pfad = ro + QStringLiteral("/neu") + endung;
    } else if (fall == QLatin1String("a read-only file system")) {
        pfad = vorbereitung.nurLesenOrdner + QStringLiteral("/neu") + endung;
    } else if (fall == QLatin1String("a write-protected file")) {
        altAnlegen(pfad);
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }
    const Stand vorher = StandVon(pfad);
    const Stand zielVorher = StandVon(anzeige.isEmpty() ? pfad : anzeige);

    {
        TestUmgebung env;
        Ausgeben(env, a, pfad);
        TForm2::instanz()->hide();
        if (grund.isEmpty()) {
            QVERIFY2(env.meldungen().empty(),
                     qPrintable(env.meldungen().empty() ? QString() : env.meldungen()[0].text));
        } else {
            QCOMPARE(int(env.meldungen().size()), 1);
            QCOMPARE(env.meldungen()[0].caption, QStringLiteral("Fehlermeldung"));
            QCOMPARE(env.meldungen()[0].text, Rahmen(a, pfad, grund));
        }
    }

    for (const QString& d : ordner)
        QCOMPARE(Reste(d), QStringList());
    if (!grund.isEmpty()) {
        // Nothing changed: the file, the link, the device, the folder, or nothing at all.
        QVERIFY(StandVon(pfad) == vorher);
        QVERIFY(!QFileInfo::exists(o + QStringLiteral("/fehlt")));
        QVERIFY(!QFileInfo::exists(o + QStringLiteral("/nurlesen/neu") + endung));
        if (fall == QLatin1String("a full file system"))
            Leeren(vorbereitung.vollerOrdner);
        return;
    }
    // Written: the link stays a link, the file it points at holds the new content.
    if (!anzeige.isEmpty())
        QVERIFY(StandVon(pfad) == vorher);
    const Stand nachher = StandVon(anzeige.isEmpty() ? pfad : anzeige);
    QCOMPARE(nachher.art, 'f');
    QVERIFY2(Vollstaendig(a, nachher.inhalt), nachher.inhalt.left(40).constData());
    if (zielVorher.art == 'f')
        QCOMPARE(nachher.rechte, zielVorher.rechte);
}

namespace {

// As root, in the child: the mounts, then the user nobody. Returns nothing; what
// could not be done is noted in vorbereitung.
void AlsNutzerVorbereiten(const QByteArray& wurzel)
{
    if (::geteuid() != 0)
        return;
    const QByteArray voll = wurzel + "/voll", nurLesen = wurzel + "/nurlesen", heim = wurzel + "/heim";
    for (const QByteArray& d : {voll, nurLesen, heim}) {
        ::mkdir(d.constData(), 0700);
        (void)::chown(d.constData(), Niemand, Niemand);
    }
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        vorbereitung.ohneMount = QStringLiteral("no mount namespace here (%1): the tmpfs cannot be mounted")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        const QByteArray optionen =
            "size=16k,mode=0755,uid=" + QByteArray::number(Niemand) + ",gid=" + QByteArray::number(Niemand);
        if (::mount("tmpfs", voll.constData(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.constData()) == 0)
            vorbereitung.vollerOrdner = QFile::decodeName(voll);
        if (::mount("tmpfs", nurLesen.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_RDONLY,
                    optionen.constData()) == 0)
            vorbereitung.nurLesenOrdner = QFile::decodeName(nurLesen);
        if (vorbereitung.vollerOrdner.isEmpty() || vorbereitung.nurLesenOrdner.isEmpty())
            vorbereitung.ohneMount = QStringLiteral("a tmpfs cannot be mounted here (%1)")
                                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    qputenv("HOME", heim);
    qputenv("XDG_RUNTIME_DIR", heim);
    qputenv("XDG_CACHE_HOME", heim);
    qputenv("XDG_CONFIG_HOME", heim);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(Niemand, Niemand, Niemand) != 0 ||
        ::setresuid(Niemand, Niemand, Niemand) != 0)
        vorbereitung.rechteWirken = QStringLiteral("root cannot become the user nobody here (%1): "
                                                   "permissions do not apply to root")
                                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

int main(int argc, char** argv)
{
    if (::geteuid() != 0) {
        vorbereitung.ohneMount = QStringLiteral("a tmpfs of our own needs root");
        QApplication app(argc, argv);
        DateizieleTest t;
        return QTest::qExec(&t, argc, argv);
    }
    // Root: the test in a child that becomes nobody; the parent clears up after it.
    char vorlage[] = "/tmp/mensura-dateiziele-XXXXXX";
    if (!::mkdtemp(vorlage))
        return 2;
    ::chmod(vorlage, 0755);
    const pid_t kind = ::fork();
    if (kind == 0) {
        AlsNutzerVorbereiten(QByteArray(vorlage));
        int ergebnis;
        {
            QApplication app(argc, argv);
            DateizieleTest t;
            ergebnis = QTest::qExec(&t, argc, argv);
        }
        std::fflush(nullptr);
        ::_exit(ergebnis);
    }
    int status = 0;
    while (kind > 0 && ::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    // The mounts ended with the child's namespace; the folders are left.
    QDir(QFile::decodeName(vorlage)).removeRecursively();
    if (kind < 0)
        return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

#include "dateiziele_test.moc"
