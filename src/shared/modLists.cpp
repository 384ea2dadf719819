/*
 * Writes the built-in keyboard shortcuts into the shared key tables of modVars, replacing whatever
 * those entries held. The two functions fill separate tables, so either can run first or alone.
 */
#include "modLists.h"
#include "modVars.h"

namespace modLists {

// Upper and lower case are different keys here: chord entry 0 is "q" and entry 54 is "Q".
void MakeChordKeys() {
    static const char* const pitch[12] = {" ", "U", "J", "I", "K", "L", "O", ";", "E", "D", "R", "F"};
    static const char* const chord[75] = {"q", "w", "e", "a", "s", "d", "z", "x", "c", "r", "t", "f", "g", "`", "1",
                                          "2", "3", "4", "5", "~", "!", "@", "#", "$", "%", "o", "p", "[", "]", "O",
                                          "P", "{", "}", "6", "7", "8", "9", "0", "-", "^", "&", "*", "(", ")", "_",
                                          "y", "u", "i", "h", "j", "k", "n", "m", ",", "Q", "W", "E", "A", "S", "D",
                                          "Z", "X", "C", "Y", "U", "I", "H", "J", "K", "N", "M", "<", "v", "b", " "};
    for (int i = 0; i < 12; ++i) modVars::sPitchKeys(i) = QString::fromLatin1(pitch[i]);
    for (int i = 0; i < 75; ++i) modVars::sChordKeys(i) = QString::fromLatin1(chord[i]);
}

void MakePaintKeys() {
    // Row n holds the keys of n + 1 dye vats from the left; row 0 is the random-egg key.
    static const char* const rows[12] = {" ",         "s;",         "sj;",         "sdj;",
                                         "sdjk;",     "sdfjk;",     "sdfjkl;",     "sdfjklo;",
                                         "sedfjklo;", "sedfujklo;", "sedfujiklo;", "sedrfujiklo;"};
    // Row n must hold at least n + 1 characters, since the inner loop reads that many: row 2,
    // "sj;", fills (2, 0) to (2, 2).
    for (int n = 0; n < 12; ++n)
        for (int c = 0; c <= n; ++c) modVars::sPaintKeys(n, c) = QString(QChar::fromLatin1(rows[n][c]));
}

} // namespace modLists
