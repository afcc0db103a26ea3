// The yardstick of the start-up benchmark: a bare Qt Widgets window with a
// menu bar, a tool bar and a page stack, nothing of the program.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>
#include <cstdio>

class Fenster : public QMainWindow {
public:
    bool erstesBild = false;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QMainWindow::paintEvent(e);
        // As the program's main window (TForm1::paintEvent): the start-up
        // benchmark ends it once the first frame is painted.
        if (!erstesBild) {
            erstesBild = true;
            if (qEnvironmentVariableIsSet("MENSURA_BENCH_QUIT"))
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Fenster w;
    for (const char* m : {"&Optionen", "&Bearbeiten", "&Extras", "Einstellungen", "&Hilfe"}) {
        QMenu* menu = w.menuBar()->addMenu(QString::fromUtf8(m));
        for (int i = 0; i < 10; ++i)
            menu->addAction(QStringLiteral("Eintrag %1").arg(i));
    }
    QToolBar* leiste = w.addToolBar(QStringLiteral("Werkzeuge"));
    for (int i = 0; i < 21; ++i)
        leiste->addAction(QStringLiteral("%1").arg(i));
    auto* stapel = new QStackedWidget;
    for (int i = 0; i < 10; ++i)
        stapel->addWidget(new QWidget);
    w.setCentralWidget(stapel);
    w.resize(640, 480);
    w.show();
    return app.exec();
}
