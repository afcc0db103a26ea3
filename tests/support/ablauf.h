#pragma once
// A user's input as a line of words, played into the window one word after the other.
#include <QString>
#include <functional>

class QWidget;
class TestUmgebung;

// What a page's own words made of a word.
enum class Wort {
    Fremd, // not one of them: the common words take it
    Getan, // done
    Halt,  // a check failed: the rest of the line is not played
};

// A page's own words (@NEU, its run-time buttons and the like), asked first for every word.
using EigeneWoerter = std::function<Wort(const QString& wort)>;

// Plays a user's input: words are typed; <Tab>, <S-Tab>, <Enter>, <End>, <BS> are keys;
// <RundenN> chooses the rounding of N places; <Ablage:text> pastes text; @Name clicks
// the control of that name, which must be there.
void Abspielen(TestUmgebung& env, const QString& ablauf, const EigeneWoerter& eigene = {});

// A click on w, which must be there (wort names it in the failure).
Wort Klicke(TestUmgebung& env, QWidget* w, const QString& wort);

// A click on the run-time button of that name.
void KnopfKlick(TestUmgebung& env, const char* knopf);
