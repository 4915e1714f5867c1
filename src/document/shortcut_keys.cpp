#include "document/shortcut_keys.h"

namespace rv {

namespace {

constexpr TShortCut kShift = 0x2000;
constexpr TShortCut kCtrl = 0x4000;
constexpr TShortCut kAlt = 0x8000;

struct KeyPair {
    int virtualKey;
    int qtKey;
};

// Keys whose virtual-key code is not their character code.
constexpr KeyPair kKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},          {0x0D, Qt::Key_Return},
    {0x13, Qt::Key_Pause},     {0x1B, Qt::Key_Escape},       {0x20, Qt::Key_Space},
    {0x21, Qt::Key_PageUp},    {0x22, Qt::Key_PageDown},     {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},         {0x26, Qt::Key_Up},
    {0x27, Qt::Key_Right},     {0x28, Qt::Key_Down},         {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},    {0xBA, Qt::Key_Semicolon},    {0xBB, Qt::Key_Equal},
    {0xBC, Qt::Key_Comma},     {0xBD, Qt::Key_Minus},        {0xBE, Qt::Key_Period},
    {0xBF, Qt::Key_Slash},     {0xC0, Qt::Key_QuoteLeft},    {0xDB, Qt::Key_BracketLeft},
    {0xDC, Qt::Key_Backslash}, {0xDD, Qt::Key_BracketRight}, {0xDE, Qt::Key_Apostrophe},
};

// Keys of the number pad.
constexpr KeyPair kKeypadKeys[] = {
    {0x6A, Qt::Key_Asterisk}, {0x6B, Qt::Key_Plus},  {0x6D, Qt::Key_Minus},
    {0x6E, Qt::Key_Period},   {0x6F, Qt::Key_Slash},
};

int lookUp(const auto& table, int key, bool byQtKey) {
    for (const KeyPair& pair : table)
        if ((byQtKey ? pair.qtKey : pair.virtualKey) == key)
            return byQtKey ? pair.virtualKey : pair.qtKey;
    return 0;
}

int qtKeyOf(int virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    if (virtualKey >= 0x60 && virtualKey <= 0x69) // number pad digits
        return Qt::Key_0 + (virtualKey - 0x60);
    if (virtualKey >= 0x70 && virtualKey <= 0x87)
        return Qt::Key_F1 + (virtualKey - 0x70);
    const int key = lookUp(kKeys, virtualKey, false);
    return key ? key : lookUp(kKeypadKeys, virtualKey, false);
}

int virtualKeyOf(int qtKey, bool keypad) {
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 0x60 + (qtKey - Qt::Key_0);
    if (keypad && lookUp(kKeypadKeys, qtKey, true))
        return lookUp(kKeypadKeys, qtKey, true);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_Enter)
        return 0x0D;
    if (qtKey == Qt::Key_Backtab)
        return 0x09;
    return lookUp(kKeys, qtKey, true);
}

} // namespace

QKeySequence keySequenceFromShortCut(TShortCut shortCut) {
    const int key = qtKeyOf(shortCut & 0xFF);
    if (!key)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & kShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & kCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & kAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

TShortCut shortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const int virtualKey = virtualKeyOf(qtKey, modifiers & Qt::KeypadModifier);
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

} // namespace rv
