#pragma once
// The read-only switch over the result fields of all module pages.
class TNumEdit;

void FeldSperreRegistrieren(TNumEdit* feld);
void FeldSperreEntfernen(TNumEdit* feld);
void AlleFelderSperren();
void AlleFelderFreigeben();
int FeldSperreAnzahl();
