#pragma once
// Small helpers shared by many windows, and the instrument list and its random pool.
#include "platform/DateTime.h"
#include <QString>

namespace modLookups {

// lo..hi, both included, drawn from the shared generator modVars::XX (seed it to repeat a run).
int RandInt(int lo, int hi);
// Components of the common window colour: 1 red 87, 2 green 151, 3 blue 184; 0 otherwise.
int BaqColor(int n);
// True when (x, y) lies strictly inside a width-by-height rectangle at (0, 0). Height first.
bool CheckMouseUp(int height, int width, int x, int y);
// "MM/DD/YY": month and day padded to two digits, the last two digits of the year.
QString DateBreak(const plat::Date& date);

// Fills modVars::sInstrumentList with the 76 instrument names.
void PopulateInstrumentList();
// Forces flags 0 and 24 of modVars::bInstrumentRandom and rebuilds modVars::iRandomInstruments:
// program 1 first, then the programs of the other set flags in ascending order.
void RefreshRandInst();

} // namespace modLookups
