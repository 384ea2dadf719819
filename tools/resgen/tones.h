#pragma once
// The recorded tones "s000.mp3" .. "s179.mp3": one octave at 15 steps per semitone, rising.
// Tone 15k + 7 is pitch class k of octave 4 exactly (tone 7 is C4, 261.63 Hz).
#include <QString>
#include <vector>

constexpr int kToneCount = 180;
constexpr int kToneRate = 44100;
constexpr double kToneSeconds = 1.5;

double toneFrequency(int n);
// Mono samples in -1..1, already at the common loudness.
std::vector<float> renderTone(int n);
// Writes all tones into outDir; false when a file cannot be encoded or written.
bool generateTones(const QString& outDir);
