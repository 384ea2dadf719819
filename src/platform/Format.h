#pragma once
// Number masks: "#" a digit shown only where significant, "0" a digit always shown, "," grouping
// by threes, "." the decimal point, "%" multiplies by 100 and shows "%", "-" the place of a
// negative number's sign (nothing for others; without it the sign leads); other characters are
// literal. Halves round away from zero; "," and "." whatever the locale.
// Masks of only "#" and "," show 0 as "".
#include <QString>

namespace plat {
QString Format(double value, const QString& mask);
QString Str(double value); // plain text of a number, as the classic Str()
QString Str(int value);
double Val(const QString& text); // leading number of a text, 0 when none
QString Chr(int code);
int Asc(const QString& s); // code of the first character, 0 for ""
} // namespace plat
