/*
 * Turns numbers into text by a mask, reads numbers from loose text, and converts between
 * characters and their codes. Format() splits the mask into a literal prefix, a placeholder body
 * and a literal suffix, gets one plain digit string from roundedDigits(), cuts it into integer and
 * fraction digits, and pads, groups or trims each before joining them. No function keeps state
 * between calls.
 */
#include "Format.h"
#include <cmath>

namespace plat {

namespace {
bool isPlaceholder(QChar c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

// |x| rounded to `decimals` places, halves away from zero; a tiny tolerance lets 0.285 at two
// places round to 0.29 although its binary value lies just below.
QString roundedDigits(double x, int decimals) {
    double scale = std::pow(10.0, decimals);
    double v = std::fabs(x) * scale;
    double fl = std::floor(v);
    // The tolerance is absolute for small values and grows with v from about a million up. For
    // 0.285 at two places v is just under 28.5, so r becomes 29.
    double r = (v - fl >= 0.5 - std::max(1e-9, v * 1e-15)) ? fl + 1 : fl;
    QString digits = QString::number(r, 'f', 0);
    // Pads so that at least one integer digit stands before the fraction: "29" at two places
    // becomes "029", which Format() cuts into "0" and "29".
    if (digits.size() <= decimals) digits = QString(decimals - digits.size() + 1, '0') + digits;
    return digits; // integer digits followed by `decimals` fraction digits
}
} // namespace

QString Format(double value, const QString& mask) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    int first = -1, last = -1;
    for (int i = 0; i < mask.size(); ++i)
        if (isPlaceholder(mask[i])) {
            if (first < 0) first = i;
            last = i;
        }
    // Must come before the rounding, so that decimals count on the percentage: 0.256 under "0.0%"
    // gives "25.6%". The "%" itself stays in the mask as a literal.
    if (mask.contains('%')) value *= 100.0;
    if (first < 0) return mask;
    QString prefix = mask.left(first), suffix = mask.mid(last + 1);
    QString body = mask.mid(first, last - first + 1);
    int dot = body.indexOf('.');
    QString intMask = dot < 0 ? body : body.left(dot);
    QString fracMask = dot < 0 ? QString() : body.mid(dot + 1);
    bool group = intMask.contains(',');
    int minInt = intMask.count('0');
    int decimals = fracMask.count('#') + fracMask.count('0');

    QString digits = roundedDigits(value, decimals);
    QString intPart = digits.left(digits.size() - decimals);
    QString fracPart = digits.right(decimals);
    // A value that rounds to nothing loses its sign: -0.004 at two places gives the digits "000"
    // and shows as "0.00".
    bool negative = value < 0 && digits.count('0') != digits.size();

    // Integer digits: leading zeros only where the mask asks for them.
    int nz = 0;
    while (nz < intPart.size() && intPart[nz] == '0') ++nz;
    intPart = intPart.mid(nz);
    if (intPart.size() < minInt) intPart = QString(minInt - intPart.size(), '0') + intPart;
    if (group && intPart.size() > 3) {
        QString g;
        int n = intPart.size();
        for (int i = 0; i < n; ++i) {
            // A comma goes in wherever a multiple of three digits is left: with 1234567, before i
            // = 1 and i = 4, giving "1,234,567".
            if (i > 0 && (n - i) % 3 == 0) g += ',';
            g += intPart[i];
        }
        intPart = g;
    }
    // Fraction digits: a trailing "#" drops a zero, a "0" keeps it.
    QString fracPlaces;
    // Holds one placeholder per digit of fracPart, so the same index fits both. With "0.0##", 1.5
    // has the digits "500" and places "0##"; two zeros drop and "1.5" remains.
    for (QChar c : fracMask)
        if (c == '#' || c == '0') fracPlaces += c;
    int keep = fracPart.size();
    while (keep > 0 && fracPlaces[keep - 1] == '#' && fracPart[keep - 1] == '0') --keep;
    fracPart = fracPart.left(keep);

    // A "-" in the mask marks where a negative number's sign goes and shows nothing for others;
    // without one, the sign leads the digits.
    const QString sign = negative ? QStringLiteral("-") : QString();
    bool placed = prefix.contains('-') || suffix.contains('-');
    if (placed) {
        prefix.replace('-', sign);
        suffix.replace('-', sign);
    }
    QString out = prefix;
    if (!placed) out += sign;
    out += intPart;
    if (dot >= 0 && !fracPart.isEmpty()) out += '.' + fracPart;
    out += suffix;
    return out;
}

QString Str(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The bound keeps the cast within qint64. Whole numbers skip the seven-digit form below, which
    // would turn 12345678 into an exponent.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 7);
}

QString Str(int value) { return QString::number(value); }

double Val(const QString& text) {
    QByteArray s = text.toLatin1();
    int i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    int start = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    int digitsAt = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    int intDigits = i - digitsAt;
    int fracDigits = 0;
    if (i < n && s[i] == '.') {
        int j = i + 1;
        while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        fracDigits = j - i - 1;
        // A point counts only with a digit on either side, so "5." and ".5" are numbers and "."
        // alone gives 0.
        if (intDigits + fracDigits > 0) i = j;
    }
    if (intDigits + fracDigits == 0) return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        int e = j;
        while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        // An exponent is taken only when it has digits: "2e" and "2e+" both read as 2.
        if (j > e) i = j;
    }
    bool ok = false;
    double v = s.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

QString Chr(int code) {
    if (code < 0) return {};
    char32_t c = static_cast<char32_t>(code);
    // Codes above 0xFFFF become a surrogate pair, two QChars, which Asc() joins again into one
    // code.
    return QString::fromUcs4(&c, 1);
}

int Asc(const QString& s) {
    if (s.isEmpty()) return 0;
    if (s[0].isHighSurrogate() && s.size() > 1 && s[1].isLowSurrogate())
        return static_cast<int>(QChar::surrogateToUcs4(s[0], s[1]));
    return s[0].unicode();
}

} // namespace plat
