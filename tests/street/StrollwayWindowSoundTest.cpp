// The street window's sound as the window builds and plays it: the tables of an opening, the
// player's melody files against the built-in melodies, the speeds and the random instrument.
#include "StrollwayFixture.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include <QDir>
#include <QFile>

using plat::SoundEvent;
using testsupport::StreetTest;

namespace {

class StreetSound : public StreetTest {
protected:
    // Writes a file to the test's desktop folder and returns its path, ready to be used as a
    // melody entry.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString p = QDir(desktop()).filePath(name);
        testsupport::writeAll(p, bytes);
        return p;
    }
    // Collects the notes started by the window's own player. The list grows through the whole
    // test, so a caller remembers its size first and looks only at what came after.
    std::vector<int> notesOn() const {
        std::vector<int> out;
        for (const auto& e : sound->events)
            if (e.type == SoundEvent::NoteOn && e.player == QLatin1String("notStrollway")) out.push_back(e.note);
        return out;
    }
};

// Hex text that testsupport::hex turns into bytes before it is written as a melody file.
const char* kMidi =
    "4D 54 68 64 00 00 00 06 00 00 00 01 01 E0 4D 54 72 6B 00 00 00 0D"
    "00 90 3C 64 83 60 80 3C 00 00 FF 2F 00";

} // namespace

TEST_F(StreetSound, AnOpeningBuildsEveryTable) {
    // Set before the window opens, because the opening takes over the stored speed, both for the
    // timer's period and for the ticked menu item.
    modVars::iSwySpeed = 2;
    open();
    EXPECT_EQ(w->snd.sSdQryNames().size(), 536u);
    EXPECT_EQ(w->snd.catalogue.octLoop, (std::array<int, 2>{50, 99}));
    EXPECT_EQ(w->iSwyLvlRelease, 119);
    EXPECT_EQ(w->iOneBeat, 2);
    // A zero anywhere in these tables would mean an entry the opening left unfilled.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_NE(w->snd.iSdTriads(r, c), 0);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NE(w->snd.iSdSevenths(r, c), 0);
    EXPECT_EQ(w->snd.iSdQryStructures.UBound(2), strollway::kSoundRows - 1);
    EXPECT_EQ(w->snd.iSdMelody(4, 19, 0), strollway::kEndMark);
    EXPECT_EQ(w->tmrSwyPlayer->Period.get(), 90) << "the stored speed";
    EXPECT_TRUE(w->mnuSwySpeed(2)->Checked());
}

TEST_F(StreetSound, RandomPartsAreDrawnOncePerWindow) {
    // query 186, "random four, root": its upper notes are drawn when the window opens
    open();
    // the random clusters, queries 186 to 215
    auto clusters = [](frmStrollway* win) {
        std::vector<int> out;
        for (int q = 186; q < 216; ++q)
            for (int r = 0; r < 6; ++r) out.push_back(win->snd.iSdQryStructures(q, r, 0));
        return out;
    };
    const auto first = clusters(w);
    // Two eggs of query 186 in one window sound the same offsets above their first note.
    modVars::iSwyCurrentLevel = 187;
    // The scripted draws make both eggs pick the same query. They are passed by reference, so the
    // second egg goes on in the sequence where the first one stopped.
    testsupport::ScriptedDraws d{1, 0, 1, 0};
    {
        const draw::ScopedDraw scripted(std::ref(d));
        w->snd.EggClear();
        EXPECT_EQ(w->snd.EggSdChoose(true, 0), 186);
        EXPECT_EQ(w->snd.EggSdChoose(true, 1), 186);
        // Offsets are compared, not notes, because the two eggs may start on different first
        // notes.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(w->snd.iTonePlayEgg(0, r, 0) - w->snd.iTonePlayEgg(0, 0, 0),
                      w->snd.iTonePlayEgg(1, r, 0) - w->snd.iTonePlayEgg(1, 0, 0));
    }
    EXPECT_EQ(clusters(w), first) << "nothing redraws them while the window lives";
    // A new window draws afresh.
    w->Close();
    plat::Clock::runUntilIdle(0);
    // A fixed seed makes the new window's draw the same on every run of the test.
    modVars::XX.setSeed(99);
    EXPECT_NE(clusters(open()), first);
}

TEST_F(StreetSound, EmptyAndDeadMelodyEntriesReadXXXXXAndReachThePreferences) {
    // One entry names a file that doesn't exist and the others are left as they are, so both kinds
    // of unusable entry are covered.
    modVars::sSwyTriggers(3) = QDir(desktop()).filePath("gone.mid");
    open();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(modVars::sSwyTriggers(i), QStringLiteral("XXXXX")) << i;
    const QString prefsFile = plat::Folders::prefFile(QStringLiteral("QRVPrefs7"));
    // The preferences file is removed first, so the bytes read below can only come from closing
    // the window.
    plat::deleteFile(prefsFile);
    w->Close();
    const QByteArray bytes = testsupport::readAll(prefsFile);
    ASSERT_EQ(bytes.size(), 624);
    QByteArray twelve;
    // Each entry is a length byte of 5 and its five letters, 6 bytes, so twelve entries fill the
    // 72 bytes from offset 311.
    for (int i = 0; i < 12; ++i) twelve += QByteArray("\x05XXXXX", 6);
    EXPECT_EQ(bytes.mid(311, 72), twelve);
}

TEST_F(StreetSound, TheMelodyFileStartsOnTheMoviePlayerElseTheBuiltInMelodyPlays) {
    modVars::sSwyTriggers(0) = file("c.mid", testsupport::hex(kMidi));
    modVars::sSwyTriggers(4) = file("e.txt", "no tune here");
    // The length is given because the header contains zero bytes, which would otherwise end the
    // text early.
    QByteArray mp3("ID3\x04\0\0\0\0\0\0", 10);
    modVars::sSwyTriggers(7) = file("g.mp3", mp3 + QByteArray(64, '\0'));
    open();
    struct Case {
        int pitch;
        bool file;
    };
    // Two playable files, then a file that holds no tune, then a pitch without an entry; the last
    // two must both fall back to the built-in melody.
    for (Case c : {Case{0, true}, Case{7, true}, Case{4, false}, Case{2, false}}) {
        SCOPED_TRACE(c.pitch);
        const size_t starts = sound->ofType(SoundEvent::MelodyStart).size();
        const size_t notes = notesOn().size();
        modVars::iSwyCurrentPitch = c.pitch;
        w->PlayMelody();
        EXPECT_EQ(sound->ofType(SoundEvent::MelodyStart).size(), starts + (c.file ? 1 : 0));
        EXPECT_EQ(w->tmrSwyPlayer->Mode.get(), c.file ? 0 : 2) << "a melody file runs no timer of the window";
        if (!c.file) {
            ASSERT_GT(notesOn().size(), notes);
            // The target note is 60 plus the pitch, so pitch 4 has to open on 64. The index skips
            // the notes of earlier rounds.
            EXPECT_EQ(notesOn()[notes], 60 + c.pitch) << "the built-in melody opens on the target";
        }
        // Lets the melody run out, so that its notes and timer don't reach into the next round.
        plat::Clock::runUntilIdle(60000);
    }
    EXPECT_TRUE(w->bTargPlayed);
    // All four plays are counted, whether a file or the built-in melody sounded.
    EXPECT_EQ(w->iMelodyClickCt, 4);
}

TEST_F(StreetSound, SpeedsAndTheRandomInstrument) {
    open();
    // The new speed must reach three places: the ticks, with exactly one set, the timer's period
    // and the stored value.
    w->PlaySpeedChg(1);
    EXPECT_FALSE(w->mnuSwySpeed(0)->Checked());
    EXPECT_TRUE(w->mnuSwySpeed(1)->Checked());
    EXPECT_FALSE(w->mnuSwySpeed(2)->Checked());
    EXPECT_EQ(w->tmrSwyPlayer->Period.get(), 200);
    EXPECT_EQ(modVars::iSwySpeed, 1);
    // The upper bound of 1 makes two entries, the only instruments the draw may give.
    modVars::iRandomInstruments = modVars::IntArray1(1);
    modVars::iRandomInstruments(0) = 1;
    modVars::iRandomInstruments(1) = 41;
    // The pick is random, so it is repeated; each time the player must already be using the
    // instrument just stored.
    for (int i = 0; i < 20; ++i) {
        w->InstrumentPickRandom();
        EXPECT_TRUE(modVars::iSwyInstrument == 1 || modVars::iSwyInstrument == 41);
        EXPECT_EQ(w->notStrollway->Instrument(), modVars::iSwyInstrument);
    }
}
