#pragma once
// Key filter of the numeric field, free of any toolkit.
#include <optional>
#include <string>

struct TastenEingabe {
    char16_t taste = 0;  // the character key (8 Backspace, 3 Ctrl+C, 22 Ctrl+V, 24 Ctrl+X, 13 Enter)
    std::u16string text; // current text
    int selStart = 0;    // 0-based start of the selection (caret when none)
    int selLaenge = 0;   // length of the selection
    int kommastellen = 2;
    bool minus = false;
    bool entertaste = true;
    std::optional<std::u16string> zwischenablage; // clipboard text, when it holds text (only read for Ctrl+V)
};

struct TastenErgebnis {
    char16_t taste = 0;       // the key after filtering; 0 = swallowed
    bool piep = false;        // sound the standard beep
    bool fokusWeiter = false; // move the focus on, after the key is handled
};

TastenErgebnis TastenFilter(const TastenEingabe& e);
