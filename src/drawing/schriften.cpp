#include "drawing/schriften.h"

QString SchriftFamilie(const QString& name)
{
    // Metric-compatible fonts of the Debian packages fonts-liberation2 and DejaVu.
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    // "Symbol": the Greek letters come from a font that has them.
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Serif");
    return name;
}

QFont ProgrammSchrift(const QString& name, int punkte, bool fett)
{
    QFont f(SchriftFamilie(name));
    f.setPointSize(punkte > 0 ? punkte : 8);
    f.setBold(fett || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0);
    return f;
}

QFont AlsQFont(const Schrift& s)
{
    QFont f = ProgrammSchrift(QString::fromStdString(s.name), s.punkte, s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    return f;
}
