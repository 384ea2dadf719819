/*
 * Gives tests a way to plant files in the preferences folder, run the code on them and compare the
 * bytes afterwards. SetUp resets the shared variables, notes the out-of-range counter and fixes
 * the clock; TearDown frees the clock and fails the test if the counter moved. A derived fixture
 * that overrides either must call it.
 */
#pragma once
// Readers of the games' data files' bytes, and a fixture that starts every
// test from a fresh shared state in a private preferences folder.
#include "TestSupport.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "shared/ByteBuilder.h"
#include "shared/modHTestVars.h"
#include "shared/modVars.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace gamefiles_test {

using Bytes = testsupport::ByteBuilder;

// Stored numbers are big-endian. There is no bounds check: the caller must make sure that at + 4
// bytes exist.
inline int32_t i32At(const QByteArray& b, qint64 at) { return qFromBigEndian<int32_t>(b.constData() + at); }
inline double dblAt(const QByteArray& b, qint64 at) {
    const uint64_t bits = qFromBigEndian<uint64_t>(b.constData() + at);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

class GameFilesTest : public testsupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        modVars::ResetAll();
        modHTestVars::sUserNameH.clear();
        // Only the change during the test counts, so the starting value is noted after the reset.
        outOfRange = modVars::outOfRangeCount();
        plat::Date::setNowSource([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 30)); });
    }
    void TearDown() override {
        plat::Date::setNowSource(nullptr);
        EXPECT_EQ(modVars::outOfRangeCount(), outOfRange) << "an array was indexed outside its bounds";
        AppTest::TearDown();
    }
    int outOfRange = 0;
    QString file(const QString& name) const { return prefs() + "/" + name; }
    QByteArray bytes(const QString& name) const { return testsupport::readAll(file(name)); }
    void put(const QString& name, const QByteArray& b) const { testsupport::writeAll(file(name), b); }
    bool exists(const QString& name) const { return plat::fileExists(file(name)); }
    QStringList names() const { return QDir(prefs()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace gamefiles_test
