#pragma once
// The dialogs that Qt brings along (print and printer set-up, the file
// dialog, the standard buttons of message boxes) in German when the user's
// locale is German: Qt's own translations (Debian's qt6-translations-l10n).
// The program's own texts are German as they are and are not translated.
class QLocale;

// Installs Qt's translation for ort when ort is German, and takes it away
// again otherwise; true while it is installed. The start calls it with the
// locale of the regional settings.
bool QtUebersetzungSetzen(const QLocale& ort);
