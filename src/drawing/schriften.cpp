#include "drawing/schriften.h"

namespace {
bool istSystem(const QString& name)
{
    return name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
}
} // namespace

QString SchriftFamilie(const QString& name)
{
    // Metric-compatible fonts of the Debian packages fonts-liberation2 and DejaVu.
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    // "System": see ProgrammSchrift for its size and width.
    if (istSystem(name))
        return QStringLiteral("Liberation Sans");
    // "Symbol": the Greek letters come from a font that has them.
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Serif");
    return name;
}

QFont ProgrammSchrift(const QString& name, int punkte, bool fett)
{
    QFont f(SchriftFamilie(name));
    const int p = punkte > 0 ? punkte : 8;
    if (istSystem(name)) {
        // "System" is a bold raster font whose size is its whole cell: at 12 points (16 pixels)
        // the letters from the top of the capitals to the bottom of the descenders fill 16
        // pixels, and the average letter is 7 pixels wide. The sketches place their labels by
        // that cell. Liberation Sans Bold fills the cell at 7/8 of the size, and at 90 % of
        // its width its letters are as wide as the raster font's.
        f.setPointSizeF(p * 7.0 / 8.0);
        f.setStretch(90);
        f.setBold(true);
        return f;
    }
    f.setPointSize(p);
    f.setBold(fett);
    return f;
}

QFont AlsQFont(const Schrift& s)
{
    QFont f = ProgrammSchrift(QString::fromStdString(s.name), s.punkte, s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    return f;
}
