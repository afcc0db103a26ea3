#pragma once
// The page frame every printed layout shares: millimetres of the printable
// area, the three fonts, labelled boxes with their value slots, the flow of a
// long point list over columns and pages, and the order of the steps of one
// print job. Free of Qt: the printer and the test recording both implement
// DruckSeiten. The job measures its paper once and hands it to every step.
#include <functional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/papier.h"

// The pages of one print job on some device.
class DruckSeiten {
public:
    virtual ~DruckSeiten() = default;

    // Printable area in device pixels and in millimetres.
    virtual int breitePixel() const = 0;
    virtual int hoehePixel() const = 0;
    virtual double breiteMm() const = 0;
    virtual double hoeheMm() const = 0;

    // Start of the job (BeginDoc); false when no job could be opened.
    virtual bool beginnen() = 0;
    // The canvas of the current page; valid between beginnen() and beenden().
    virtual Canvas& canvas() = 0;
    // Ends the current page and starts the next; false when the device failed.
    virtual bool neueSeite() = 0;
    // End of the job (EndDoc); false when the device failed.
    virtual bool beenden() = 0;
};

// The paper of a job on that device: pixels per millimetre of its printable
// area (0 for an area of no millimetres) and the print option.
Papier PapierVon(const DruckSeiten& seiten, bool option = false);

// Fonts of the page frame.
Schrift DruckSchriftLabel(); // labels of the boxes
Schrift DruckSchriftWert();  // values in the boxes
Schrift DruckSchriftListe(); // point lists and the page number line

// A rectangle in millimetres of the paper, solid black pen of width w pixels.
void DruckKasten(Canvas& c, const Papier& papier, int x1, int y1, int x2, int y2, int w);

// One labelled box as printed, in millimetres: the label at (labelX, oben), the
// box 12 mm high from (links, oben), the value wertEinzug right of the box's left
// edge and 7 mm below its top. Written with its members' names:
// {.label = "Umfang", .labelX = 145, .oben = 45} is the usual box on the right.
struct DruckZeile {
    std::string label = {}; // in a module's plan: empty for the caption of a label on the page
    int labelX = 0;
    int oben = 0;
    int links = 110;
    int breite = 80;
    int wertEinzug = 5;
    std::string wert = {}; // the field's text as shown; empty prints nothing
};

// Everything one print routine puts on paper.
struct DruckInhalt {
    // The module's drawing in its print variant; may be empty.
    std::function<void(Canvas&, const Papier&)> figur;
    bool option = false;                  // the print option, handed to the figure with the paper
    std::vector<DruckZeile> zeilen;       // the boxes
    std::vector<DruckZeile> zusatzZeilen; // the option's boxes (only when it is checked)
    // The point list, read when it is printed (after the figure, which may rebuild
    // it, as the bolt circle's drawing does while its text view is shown); empty: none.
    std::function<std::vector<std::string>()> liste;
};

// Labels, then values, then boxes (pen width 5) of the rows.
void DruckKaesten(Canvas& c, const Papier& papier, const std::vector<DruckZeile>& zeilen);

// The point list in up to thirteen columns: page 1 left and right from y = 105 mm,
// then left and right on the pages 2 to 6 from y = 10 mm, each of these pages headed
// "Seite n", then the left column of page 7 without limit. False when a new page failed.
bool DruckListeFliessen(DruckSeiten& seiten, const Papier& papier, const std::vector<std::string>& zeilen);

enum class DruckErgebnis { Gedruckt, NichtBegonnen, Fehlgeschlagen };

// The pages of a job on the paper the job measured; false: the device failed.
using DruckSeitenRoutine = std::function<bool(DruckSeiten&, const Papier&)>;

// One print job of pages drawn by seitenDrucken: the paper from the device
// (with the option), start, the pages, end.
DruckErgebnis DruckAuftragSeiten(DruckSeiten& seiten, const DruckSeitenRoutine& seitenDrucken,
                                 bool option = false);

// One print job: the paper from the device with the content's option, start,
// figure, boxes, option boxes, list, end.
DruckErgebnis DruckAuftrag(DruckSeiten& seiten, const DruckInhalt& inhalt);
