// The module switch: from the selection of module m (TForm1::Auswaehlen, as its
// speed button or menu item calls it) to the window's next frame, painted.
//
//   ErsteAuswahl/m        the first selection of m in a fresh window: its page
//                         has not been shown (or built) yet; a new window each time
//   WiederholteAuswahl/m  m again after a switch to another page and back
//
// Every module of the module table is measured; one whose page shows nothing
// (a module without a page of its own yet) is marked in the closing table.
// Aim: 16 ms each, one frame at 60 Hz. The windows are built in one process, so
// what Qt loads once per process (fonts, style) is loaded by the first of them.
//
// Run: modulwechsel_bench [--wiederholungen=N] [Google Benchmark flags]
// (offscreen by itself; N selections per benchmark, default 21, reported as
// median and maximum; the Google Benchmark "Time" column is their mean).
#include <QApplication>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/module.h"
#include "numedit/zahltext.h"
#include "printing/tform2.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"
#include "ui/meldungen.h"

namespace {

constexpr double ZielMs = 16.0;
int Wiederholungen = 21;

QTemporaryDir& ordner()
{
    static QTemporaryDir d;
    return d;
}

// Watches every event of the program for a paint of one widget or of anything on it.
class Maler : public QObject {
public:
    explicit Maler(QWidget* seite) : seite_(seite) { qApp->installEventFilter(this); }
    ~Maler() override { qApp->removeEventFilter(this); }
    bool gemalt() const { return gemalt_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !gemalt_ && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            gemalt_ = w == seite_ || seite_->isAncestorOf(w);
        }
        return false;
    }

private:
    QWidget* seite_;
    bool gemalt_ = false;
};

// Runs what the event loop runs before it waits again: posted events (layout,
// the update request that paints what has changed in the window), zero timers,
// the objects left for deletion (the run-time buttons of the module just left).
void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program's windows as main.cpp builds them, shown with their first frame
// (the start screen) painted. No settings file: defaults.
struct Programm {
    TForm1 form{ordner().filePath(QStringLiteral("modulwechsel.Ini"))};

    Programm()
    {
        new TBtnBottomDlg(&form);
        new TForm2(form);
        ModuleAnlegen(form);
        form.FormCreate();
        form.show();
        for (int i = 0; i < 100 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        form.repaint();
        ereignisseAbarbeiten();
    }
};

using Uhr = std::chrono::steady_clock;

// Selects m and runs the event loop's steps up to the next frame; when those
// have not painted the page of m, the window is painted now. The time in
// seconds, or a negative value when the page of m is not shown and painted.
double auswaehlenUndMalen(TForm1& f, int modus)
{
    const auto t0 = Uhr::now();
    f.Auswaehlen(modus);
    QWidget* seite = f.Seiten()->currentWidget();
    if (!seite)
        return -1;
    Maler maler(seite);
    ereignisseAbarbeiten();
    if (!maler.gemalt())
        f.repaint();
    const auto t1 = Uhr::now();
    if (!maler.gemalt() || !f.ZeigtSeite(f.Beschreibung(modus)->seite))
        return -1;
    return std::chrono::duration<double>(t1 - t0).count();
}

struct Messung {
    std::vector<double> ms;
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double maximum() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};
// Every selection measured, for the closing table (over all repetitions of a benchmark).
std::map<int, Messung> erste, wiederholte;

void eintragen(benchmark::State& state, Messung& m, double s)
{
    state.SetIterationTime(s);
    m.ms.push_back(s * 1000);
}

void abschliessen(benchmark::State& state, const Messung& m, Messung& alle)
{
    state.counters["median_ms"] = m.median();
    state.counters["max_ms"] = m.maximum();
    alle.ms.insert(alle.ms.end(), m.ms.begin(), m.ms.end());
}

void ErsteAuswahl(benchmark::State& state, int modus)
{
    Messung m;
    for (auto _ : state) {
        auto p = std::make_unique<Programm>();
        const double s = auswaehlenUndMalen(p->form, modus);
        if (s < 0) {
            state.SkipWithError("page not painted");
            break;
        }
        eintragen(state, m, s);
        p.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    abschliessen(state, m, erste[modus]);
}

// A module on another page than that of m: where the repeated selection goes away to.
int andererModus(const TForm1& f, int modus)
{
    const QString& seite = f.Beschreibung(modus)->seite;
    for (const int m : f.ModulReihe())
        if (f.Beschreibung(m)->seite != seite)
            return m;
    return ModusStartbild;
}

void WiederholteAuswahl(benchmark::State& state, int modus)
{
    Messung m;
    Programm p;
    const int weg = andererModus(p.form, modus);
    auswaehlenUndMalen(p.form, modus); // the first selection: the page exists from now on
    for (auto _ : state) {
        if (auswaehlenUndMalen(p.form, weg) < 0) {
            state.SkipWithError("page of the other module not painted");
            break;
        }
        const double s = auswaehlenUndMalen(p.form, modus);
        if (s < 0) {
            state.SkipWithError("page not painted");
            break;
        }
        eintragen(state, m, s);
    }
    abschliessen(state, m, wiederholte[modus]);
}

// Whether the page of m shows anything once m is selected.
bool hatSeite(int modus)
{
    Programm p;
    auswaehlenUndMalen(p.form, modus);
    QWidget* seite = p.form.Seiten()->currentWidget();
    return seite && !seite->findChildren<QWidget*>().isEmpty();
}

void tabelle()
{
    size_t anzahl = 0;
    for (const auto& [modus, m] : erste)
        anzahl = std::max(anzahl, m.ms.size());
    std::printf("\nmodule switch to the painted frame, median (max) of %zu selections, aim %.0f ms\n", anzahl,
                ZielMs);
    std::printf("%3s  %-24s %22s %22s\n", "m", "module", "first selection ms", "repeated ms");
    int ueber = 0;
    Programm p;
    for (const int modus : p.form.ModulReihe()) {
        auto feld = [&](const std::map<int, Messung>& messungen) {
            auto it = messungen.find(modus);
            if (it == messungen.end() || it->second.ms.empty())
                return std::string("-");
            char t[64];
            const bool zuLang = it->second.median() > ZielMs;
            ueber += zuLang;
            std::snprintf(t, sizeof t, "%s%7.2f (%7.2f)", zuLang ? "OVER " : "", it->second.median(),
                          it->second.maximum());
            return std::string(t);
        };
        const std::string a = feld(erste), b = feld(wiederholte);
        // The title padded by its letters, not its bytes (umlauts).
        const QString& titel = p.form.Beschreibung(modus)->titel;
        const std::string spalte =
            (titel + QString(std::max(0, 24 - static_cast<int>(titel.size())), u' ')).toStdString();
        std::printf("%3d  %s %22s %22s%s\n", modus, spalte.c_str(), a.c_str(), b.c_str(),
                    hatSeite(modus) ? "" : "   (empty page)");
    }
    if (ueber)
        std::printf("%d medians over %.0f ms (marked OVER)\n", ueber, ZielMs);
    else
        std::printf("every median within %.0f ms\n", ZielMs);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("MENSURA_BENCH_QUIT"); // the start-up benchmark's switch: here the windows stay
    std::vector<char*> argumente;
    for (int i = 0; i < argc; ++i) {
        constexpr const char* Schalter = "--wiederholungen=";
        if (std::strncmp(argv[i], Schalter, std::strlen(Schalter)) == 0)
            Wiederholungen = std::max(1, std::atoi(argv[i] + std::strlen(Schalter)));
        else
            argumente.push_back(argv[i]);
    }
    int n = static_cast<int>(argumente.size());
    argumente.push_back(nullptr);

    QApplication app(n, argumente.data());
    SetzeDezimalzeichen(',');
    // A box that a selection would show is answered, so the benchmark never waits.
    Meldungen::setAntwort([](const Meldung&) { return IDOK; });

    std::vector<int> module;
    {
        Programm p;
        module = p.form.ModulReihe();
    }
    for (const int modus : module) {
        benchmark::RegisterBenchmark(("ErsteAuswahl/" + std::to_string(modus)).c_str(),
                                     [modus](benchmark::State& s) { ErsteAuswahl(s, modus); })
            ->Iterations(Wiederholungen)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const int modus : module) {
        benchmark::RegisterBenchmark(("WiederholteAuswahl/" + std::to_string(modus)).c_str(),
                                     [modus](benchmark::State& s) { WiederholteAuswahl(s, modus); })
            ->Iterations(Wiederholungen)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&n, argumente.data());
    if (benchmark::ReportUnrecognizedArguments(n, argumente.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tabelle();
    return 0;
}
