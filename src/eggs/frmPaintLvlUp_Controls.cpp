// The level-up window's construction: its attributes.
#include "eggs/frmPaintLvlUp.h"

void frmPaintLvlUp::Layout()
{
    setTitle(QStringLiteral("Dirivide Rozuz Tintsmith Level Up"));
    setSize(659, 425);
    frame = plat::Frame::Document;
    MenuBarVisible = false;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}
