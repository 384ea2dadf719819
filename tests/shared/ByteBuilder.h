/*
 * Each call appends one field to a single growing buffer and returns the builder, so a file's
 * layout reads as one chain in field order. The finished builder converts to a QByteArray wherever
 * one is expected.
 */
#pragma once
// Builds expected file bytes by hand, big-endian, without the program's own writer.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace testsupport {

struct ByteBuilder {
    QByteArray b;
    ByteBuilder& i32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        // Going through unsigned keeps negative values in two's complement: -3 becomes FF FF FF
        // FD, and 17 becomes 00 00 00 11.
        for (int s = 24; s >= 0; s -= 8) b.append(static_cast<char>((u >> s) & 0xFF));
        return *this;
    }
    ByteBuilder& dbl(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int s = 56; s >= 0; s -= 8) b.append(static_cast<char>((u >> s) & 0xFF));
        return *this;
    }
    ByteBuilder& boolean(bool v) {
        b.append(v ? '\x01' : '\x00');
        return *this;
    }
    ByteBuilder& byte(int v) {
        b.append(static_cast<char>(v));
        return *this;
    }
    ByteBuilder& str(const QByteArray& utf8) {
        // The length is one byte and counts bytes, not characters, so a text must not exceed 255
        // bytes.
        b.append(static_cast<char>(utf8.size()));
        b.append(utf8);
        return *this;
    }
    ByteBuilder& str(const char* latin) { return str(QByteArray(latin)); }
    ByteBuilder& raw(const QByteArray& bytes) {
        b.append(bytes);
        return *this;
    }
    ByteBuilder& zeros(int n) {
        b.append(QByteArray(n, '\0'));
        return *this;
    }
    int size() const { return static_cast<int>(b.size()); }
    operator QByteArray() const { return b; }
};

} // namespace testsupport
