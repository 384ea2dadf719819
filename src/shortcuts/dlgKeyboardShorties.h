#pragma once
// The keyboard shortcut editor: the twelve pitch tiles (both games) and, opened from the chord
// game, the chord tiles up to the player's level, each with its key. A click on a tile opens
// the key field; the key typed there becomes the tile's key in the shared tables at once and
// is taken away from any other tile of its group. OK, Return or a close request close it;
// nothing is committed then, and Escape does nothing.
#include "platform/ControlArray.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"

namespace shortcuts {
struct Tile;
}

class dlgKeyboardShorties : public plat::Window {
public:
    static dlgKeyboardShorties* instance() { return plat::Window::instance<dlgKeyboardShorties>(); }
    static dlgKeyboardShorties* existing() { return plat::Window::existing<dlgKeyboardShorties>(); }

    plat::ControlArray<plat::Canvas> cnvKord{QStringLiteral("cnvKord")};
    plat::ControlArray<plat::Label> lblChord{QStringLiteral("lblChord")};
    plat::Canvas* cnvOK = nullptr;
    plat::Canvas* cnvPitchFrame1 = nullptr;
    plat::ControlArray<plat::Canvas> cnvPitch{QStringLiteral("cnvPitch")};
    plat::ControlArray<plat::Label> lblPitch{QStringLiteral("lblPitch")};
    plat::Label* StaticText1 = nullptr;
    plat::TextField* txtShortcut = nullptr;
    plat::Label* lblNewCut = nullptr;
    plat::ControlArray<plat::ImageWell> welPitchUnlit{QStringLiteral("welPitchUnlit")};
    plat::ControlArray<plat::ImageWell> welPitchLit{QStringLiteral("welPitchLit")};
    plat::ControlArray<plat::ImageWell> welPitchOff{QStringLiteral("welPitchOff")};
    plat::ControlArray<plat::ImageWell> welKord{QStringLiteral("welKord")};
    plat::ControlArray<plat::ImageWell> welKordGlow{QStringLiteral("welKordGlow")};
    plat::Canvas* cnvKordGlow = nullptr;

    // The tile being edited: chord tile i as i, pitch tile i as -(i + 1).
    int iChordChange = 0;
    // A key went down in the open key field; only then does a change of its text take a key.
    bool bChangeMe = false;

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override; // Return closes; never claims a key
    void Event_CloseRequest() override;              // as OK

    // Handlers, bound by the design table.
    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    void cnvPitch_MouseEnter(int index);
    void cnvPitch_MouseExit(int index);
    bool cnvPitch_MouseDown(int index, int x, int y);
    void cnvPitch_MouseUp(int index, int x, int y);
    void cnvKord_MouseEnter(int index);
    bool cnvKord_MouseDown(int index, int x, int y);
    void cnvKord_MouseUp(int index, int x, int y);
    void cnvKordGlow_MouseExit();
    bool txtShortcut_KeyDown(const QString& key);
    void txtShortcut_TextChange();

private:
    void SetNewText();

    void openKeyField(); // shows the prompt and the field, focused and selected
    void closeKeyField();
    void CloseEditor();
    plat::Label* keyLabel(const shortcuts::Tile& t) const; // the tile's key label
};
