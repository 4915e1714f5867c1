// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/shortcut_keys.h"

#include <array>

namespace rv {

namespace {

constexpr TShortCut kShift = 0x2000;
constexpr TShortCut kCtrl = 0x4000;
constexpr TShortCut kAlt = 0x8000;

struct KeyPair {
    int virtualKey = 0;
    int qtKey = 0;
    bool keypad = false; // the key of the number pad, which Qt tells by its modifier
};

// The punctuation keys (the OEM keys of a US layout) and the keys whose virtual-key code is not
// their character code.
constexpr KeyPair kNamedKeys[] = {
    {0x08, Qt::Key_Backspace},      {0x09, Qt::Key_Tab},          {0x0D, Qt::Key_Return},
    {0x13, Qt::Key_Pause},          {0x1B, Qt::Key_Escape},       {0x20, Qt::Key_Space},
    {0x21, Qt::Key_PageUp},         {0x22, Qt::Key_PageDown},     {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},           {0x25, Qt::Key_Left},         {0x26, Qt::Key_Up},
    {0x27, Qt::Key_Right},          {0x28, Qt::Key_Down},         {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},         {0xBA, Qt::Key_Semicolon},    {0xBB, Qt::Key_Equal},
    {0xBC, Qt::Key_Comma},          {0xBD, Qt::Key_Minus},        {0xBE, Qt::Key_Period},
    {0xBF, Qt::Key_Slash},          {0xC0, Qt::Key_QuoteLeft},    {0xDB, Qt::Key_BracketLeft},
    {0xDC, Qt::Key_Backslash},      {0xDD, Qt::Key_BracketRight}, {0xDE, Qt::Key_Apostrophe},
    {0x6A, Qt::Key_Asterisk, true}, {0x6B, Qt::Key_Plus, true},   {0x6D, Qt::Key_Minus, true},
    {0x6E, Qt::Key_Period, true},   {0x6F, Qt::Key_Slash, true},  {0x0D, Qt::Key_Enter, true},
};

// Letters, digits, the number pad's digits, F1 to F24, then the named keys: the one table that
// is read both ways.
constexpr auto kKeyTable = [] {
    constexpr std::size_t count = 26 + 10 + 10 + 24 + std::size(kNamedKeys);
    std::array<KeyPair, count> table{};
    std::size_t next = 0;
    for (int letter = 0; letter < 26; ++letter)
        table[next++] = {'A' + letter, Qt::Key_A + letter};
    for (int digit = 0; digit < 10; ++digit)
        table[next++] = {'0' + digit, Qt::Key_0 + digit};
    for (int digit = 0; digit < 10; ++digit)
        table[next++] = {0x60 + digit, Qt::Key_0 + digit, true};
    for (int function = 0; function < 24; ++function)
        table[next++] = {0x70 + function, Qt::Key_F1 + function};
    for (const KeyPair& pair : kNamedKeys)
        table[next++] = pair;
    return table;
}();

// Qt reports a shifted key by the character it types; these are the characters of a US layout's
// shifted digit and punctuation keys, read one way only (the table gives the key back).
constexpr KeyPair kShiftedCharacters[] = {
    {'1', Qt::Key_Exclam},     {'2', Qt::Key_At},          {'3', Qt::Key_NumberSign},
    {'4', Qt::Key_Dollar},     {'5', Qt::Key_Percent},     {'6', Qt::Key_AsciiCircum},
    {'7', Qt::Key_Ampersand},  {'8', Qt::Key_Asterisk},    {'9', Qt::Key_ParenLeft},
    {'0', Qt::Key_ParenRight}, {0xBA, Qt::Key_Colon},      {0xBB, Qt::Key_Plus},
    {0xBC, Qt::Key_Less},      {0xBD, Qt::Key_Underscore}, {0xBE, Qt::Key_Greater},
    {0xBF, Qt::Key_Question},  {0xC0, Qt::Key_AsciiTilde}, {0xDB, Qt::Key_BraceLeft},
    {0xDC, Qt::Key_Bar},       {0xDD, Qt::Key_BraceRight}, {0xDE, Qt::Key_QuoteDbl},
    {0x09, Qt::Key_Backtab},
};

const KeyPair* pairOfVirtualKey(int virtualKey) {
    for (const KeyPair& pair : kKeyTable)
        if (pair.virtualKey == virtualKey)
            return &pair;
    return nullptr;
}

int lookUp(const auto& table, int qtKey, bool keypad) {
    for (const KeyPair& pair : table)
        if (pair.qtKey == qtKey && pair.keypad == keypad)
            return pair.virtualKey;
    return 0;
}

int virtualKeyOf(int qtKey, bool keypad, bool shifted) {
    // With Shift held the typed character names the key ("!" is Shift+1).
    if (shifted && !keypad)
        if (const int key = lookUp(kShiftedCharacters, qtKey, false))
            return key;
    if (const int key = lookUp(kKeyTable, qtKey, keypad))
        return key;
    if (keypad) // a number pad key Qt reports with its ordinary meaning (Home, arrows)
        return lookUp(kKeyTable, qtKey, false);
    return lookUp(kShiftedCharacters, qtKey, false);
}

} // namespace

QKeySequence keySequenceFromShortCut(TShortCut shortCut) {
    const KeyPair* pair = pairOfVirtualKey(shortCut & 0xFF);
    if (!pair)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (pair->keypad)
        modifiers |= Qt::KeypadModifier;
    if (shortCut & kShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & kCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & kAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(pair->qtKey)));
}

TShortCut shortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const int virtualKey =
        virtualKeyOf(qtKey, modifiers & Qt::KeypadModifier, modifiers & Qt::ShiftModifier);
    if (!virtualKey)
        return 0;
    TShortCut shortCut = TShortCut(virtualKey);
    if (modifiers & Qt::ShiftModifier)
        shortCut |= kShift;
    if (modifiers & Qt::ControlModifier)
        shortCut |= kCtrl;
    if (modifiers & Qt::AltModifier)
        shortCut |= kAlt;
    return shortCut;
}

QString shortCutText(TShortCut shortCut) {
    return keySequenceFromShortCut(shortCut).toString(QKeySequence::PortableText);
}

std::vector<TShortCut> mappedVirtualKeys() {
    std::vector<TShortCut> keys;
    for (const KeyPair& pair : kKeyTable)
        if (pair.qtKey != Qt::Key_Enter) // the number pad's Enter shares Return's code
            keys.push_back(TShortCut(pair.virtualKey));
    return keys;
}

} // namespace rv
