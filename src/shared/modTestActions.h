#pragma once
// Storing a finished interval benchmark.
namespace modTestActions {

// Appends the benchmark just finished, of kind modHTestVars::iWhichTest, to that kind's file
// "QRVHarmonyBench<kind>": the file's whole records are kept, the new record (today's date
// text, the interval games played, modVars::iTestCorrectH of the kind) follows them, and the
// whole file is written anew under the name modHTestVars::sUserNameH with the count of the
// records written; a missing file is created. modVars::iNumBenchH(kind) then holds that count.
// False when the file could not be written (it stays as it was, and so does iNumBenchH).
bool FinishHScoring();

} // namespace modTestActions
