#include "families.h"
#include "kit.h"
void drawStreetPictures() {}
