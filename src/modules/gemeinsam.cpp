#include "modules/gemeinsam.h"

short Berechnet = 0;
short Markiert = 0;
