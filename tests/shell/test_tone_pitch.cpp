// The recorded tones as a player hears them: decoded from their mp3 files by the same mixer
// that plays them, then measured.
#include "platform/Files.h"
#include <QDir>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kRate = 44100;

class TonePitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    }
    static void TearDownTestSuite() {
        if (opened) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The left channel of tone n as floats, or empty when it does not decode.
    static std::vector<float> decode(int n) {
        QString path =
            QDir(plat::Folders::resources()).filePath(QStringLiteral("s%1.mp3").arg(n, 3, 10, QLatin1Char('0')));
        Mix_Chunk* c = Mix_LoadWAV(path.toLocal8Bit().constData());
        if (!c) return {};
        auto* s = reinterpret_cast<const int16_t*>(c->abuf);
        std::vector<float> out(c->alen / 4);
        for (size_t i = 0; i < out.size(); ++i) out[i] = s[2 * i] / 32768.0f;
        Mix_FreeChunk(c);
        return out;
    }
    static inline bool opened = false;
};

double autocorr(const std::vector<float>& x, int from, int len, int lag) {
    double s = 0;
    for (int i = from; i < from + len; ++i) s += double(x[i]) * x[i + lag];
    return s;
}

// The fundamental by autocorrelation: the first strong peak gives the period roughly, the
// peak near a multiple of it (about 40 ms away) gives it to a hundredth of a sample.
double fundamental(const std::vector<float>& x) {
    const int from = kRate / 20, len = kRate / 2;
    const int minLag = kRate / 1000, maxLag = kRate / 60;
    double zero = autocorr(x, from, len, 0);
    int coarse = -1;
    for (int lag = minLag; lag < maxLag; ++lag) {
        double r = autocorr(x, from, len, lag);
        if (r > 0.8 * zero && r >= autocorr(x, from, len, lag - 1) && r >= autocorr(x, from, len, lag + 1)) {
            coarse = lag;
            break;
        }
    }
    if (coarse < 0) return 0;
    int m = std::max(1, (kRate / 25) / coarse);
    int best = m * coarse;
    double bestR = -1e30;
    for (int lag = m * coarse - m; lag <= m * coarse + m; ++lag) {
        double r = autocorr(x, from, len, lag);
        if (r > bestR) {
            bestR = r;
            best = lag;
        }
    }
    double a = autocorr(x, from, len, best - 1), b = bestR, c = autocorr(x, from, len, best + 1);
    double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return kRate / ((best + shift) / m);
}

double cents(double f, double ref) { return 1200.0 * std::log2(f / ref); }

TEST_F(TonePitch, PitchClassesOfOctaveFourAreExact) {
    if (!opened) GTEST_SKIP() << "no audio driver";
    struct Case {
        int tone;
        double hz;
    };
    const Case cases[] = {{7, 261.6256}, {22, 277.1826}, {97, 369.9944}, {172, 493.8833}};
    for (auto c : cases) {
        auto pcm = decode(c.tone);
        ASSERT_GT(pcm.size(), size_t(kRate)) << "tone " << c.tone;
        EXPECT_NEAR(cents(fundamental(pcm), c.hz), 0.0, 2.0) << "tone " << c.tone;
    }
}

TEST_F(TonePitch, OneStepIsAFifteenthOfASemitone) {
    if (!opened) GTEST_SKIP() << "no audio driver";
    double f7 = fundamental(decode(7)), f8 = fundamental(decode(8));
    EXPECT_NEAR(cents(f8, f7), 100.0 / 15, 0.5);
    double f0 = fundamental(decode(0)), f179 = fundamental(decode(179));
    EXPECT_NEAR(cents(f179, f0), 179 * 100.0 / 15, 2.0);
}

// Each tone starts at once and softly, lasts 1.5 s, ends in silence and is as loud as the rest.
TEST_F(TonePitch, EnvelopeAndLoudness) {
    if (!opened) GTEST_SKIP() << "no audio driver";
    double firstRms = 0;
    for (int n : {0, 7, 90, 179}) {
        auto pcm = decode(n);
        ASSERT_NEAR(double(pcm.size()) / kRate, 1.5, 0.03) << n;
        int onset = 0;
        while (onset < int(pcm.size()) && std::fabs(pcm[onset]) < 0.01f) ++onset;
        EXPECT_LT(onset, kRate * 5 / 1000) << "tone " << n << " starts late";
        EXPECT_LT(std::fabs(pcm[0]), 0.002f) << n;
        float tailPeak = 0;
        for (size_t i = pcm.size() - kRate / 100; i < pcm.size(); ++i) tailPeak = std::max(tailPeak, std::fabs(pcm[i]));
        EXPECT_LT(tailPeak, 0.003f) << "tone " << n << " ends with a click";
        double s = 0;
        for (int i = 0; i < kRate * 4 / 10; ++i) s += double(pcm[i]) * pcm[i];
        double rms = std::sqrt(s / (kRate * 4 / 10));
        if (firstRms == 0) firstRms = rms;
        EXPECT_NEAR(20 * std::log10(rms / firstRms), 0.0, 1.0) << "tone " << n;
    }
}

} // namespace
