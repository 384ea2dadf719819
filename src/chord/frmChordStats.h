#pragma once
// The chord game's statistics "Lilyvault Statistics": over a range of play days chosen in two
// date pop-ups, the games, highest score and distance, one stacked bar per chord played and a
// "Total" bar, each divided by response code, a legend with the shares of the bar last pointed
// at, and that bar's chord tile and note names. A click on a chord's bar or tile opens its
// confusions. The chord game window opens it (hiding itself behind it); OK or Return show the
// game window again and close this one. The window only reads modScores::dChordStats.
//
// Concern files: _Controls (the design), _Range (opening, the date range, arrows, leaving),
// _Bars (the calculation and the bar layout), _Legend (legend, chord display, confusions),
// _Export (the comma-separated export).
#include "chord/ChordStatsRules.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"
#include <array>
#include <vector>

class frmChordStats : public plat::Window {
public:
    static frmChordStats* instance() { return plat::Window::instance<frmChordStats>(); }
    static frmChordStats* existing() { return plat::Window::existing<frmChordStats>(); }

    // ---- properties
    // Answers by chord played 0..n and response code, and by chord played 0..n and chord
    // answered (codes above 0 only), as the last calculation left them.
    std::vector<std::array<int, chordstats::kCodes>> ChordErrors = std::vector<std::array<int, chordstats::kCodes>>(1);
    std::vector<std::array<int, chordstats::kChords>> ChordConfusions =
        std::vector<std::array<int, chordstats::kChords>>(1);
    int CurrentChord = 0; // the chord of the chord bar last shown
    int iRecQty = 0;      // the highest bar index that exists
    // The play days of the pop-ups' rows, index for index, as the total seconds of each day's start.
    std::vector<double> dayList;

    // ---- construction
    void Layout() override;
    void CreateControls() override;

    // ---- controls
    plat::Label* lblHighestScoreText = nullptr;
    plat::Label* lblHighestScore = nullptr;
    plat::Label* lblDistanceText = nullptr;
    plat::Label* lblDistance = nullptr;
    plat::ControlArray<plat::PopupMenu> drpDateBound{QStringLiteral("drpDateBound")};
    plat::ControlArray<plat::Label> lblFrom{QStringLiteral("lblFrom")};
    plat::ControlArray<plat::Separator> sepAxis{QStringLiteral("sepAxis")};
    plat::ControlArray<plat::Rectangle> recCorrect{QStringLiteral("recCorrect")};
    plat::ControlArray<plat::Rectangle> recChroma{QStringLiteral("recChroma")};
    plat::ControlArray<plat::Rectangle> recHeight{QStringLiteral("recHeight")};
    plat::ControlArray<plat::Rectangle> recStructure{QStringLiteral("recStructure")};
    plat::ControlArray<plat::Rectangle> recWrong{QStringLiteral("recWrong")};
    plat::Label* lblChord = nullptr;
    plat::Canvas* cnvOK = nullptr;
    plat::Label* lblNumGamesText = nullptr;
    plat::Label* lblNumGames = nullptr;
    plat::ControlArray<plat::Rectangle> recHSCombo{QStringLiteral("recHSCombo")};
    plat::ControlArray<plat::Label> lblLegend{QStringLiteral("lblLegend")};
    plat::ControlArray<plat::Rectangle> recLegend{QStringLiteral("recLegend")};
    plat::ControlArray<plat::Label> lblStat{QStringLiteral("lblStat")};
    plat::Canvas* cnvSample = nullptr;
    plat::Label* lblBarWidth = nullptr;
    plat::ControlArray<plat::CheckBox> optBarWidth{QStringLiteral("optBarWidth")};
    plat::CheckBox* chkShowCorrect = nullptr;
    plat::ControlArray<plat::Canvas> cnvArrow{QStringLiteral("cnvArrow")};
    plat::PushButton* cmdExport = nullptr;

    // The tile of chord 0..74 as the chord game window's hidden well welChord(chord) holds it
    // (that window exists, hidden, while the statistics are shown); the blank tile otherwise.
    static plat::PicturePtr ChordTile(int chord);

    // The bar array of a response code 0..5 (recCorrect .. recWrong).
    plat::ControlArray<plat::Rectangle>& segments(int code);

    // ---- handlers
    void drpDateBound_Change(int index);
    // Every bar array's segments do the same, with the member's index as the bar; the release
    // tests the segment's own size.
    void recSegment_MouseEnter(int bar);
    bool recSegment_MouseDown(int bar, int x, int y);
    template <int Code>
    void recSegment_MouseUp(int bar, int x, int y) {
        segmentReleased(segments(Code)(bar), x, y);
    }
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    bool cnvSample_MouseDown(int x, int y);
    void cnvSample_MouseUp(int x, int y);
    void optBarWidth_Action(int index);
    void chkShowCorrect_Action();
    bool cnvArrow_MouseDown(int index, int x, int y);
    void cnvArrow_MouseUp(int index, int x, int y);
    void cmdExport_Action();

    // ---- window events
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override; // Return goes back; never claims a key
    void Event_CloseRequest() override;              // as OK

    // ---- methods
    // False when a request to quit stopped the counting: nothing shown changed.
    bool StatCalc(bool bFirst);
    void ShowPercents(int bar);
    void ShowChordID(int bar);
    void SizeTangles();
    void ShowConfusions();
    void StatPeriodChange(int direction);
    void EggsPort();

private:
    bool NoCalq = false; // a pop-up change sets the arrows but does not recalculate
    int shownBar_ = 0;   // the bar the legend and the chord display show

    void segmentReleased(const plat::Rectangle* segment, int x, int y);
    void centreChordLabel();
    void fillDateBounds();
    void showArrows();
    void backToGame();
    void makeBars(int highestBar, bool first);
    void sizeBars(const chordstats::Calculation& c);
    void labelCounts(const chordstats::Calculation& c);
};
