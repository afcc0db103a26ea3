#include "printing/tform2.h"

#include "shell/tform1.h"

TForm2::TForm2(TForm1& form) : QDialog(&form), form1_(form) {}
