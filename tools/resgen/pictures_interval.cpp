#include "families.h"
#include "kit.h"
void drawIntervalPictures() {}
