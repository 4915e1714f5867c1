// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A script memo's own search dialog, in its two forms: Find (text, match case, whole word,
// direction, Find Next) and Replace (also the replacement, Replace and Replace All). It stays
// open beside the memo while the user goes on editing.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace rv::app {

class ScriptMemo;
struct SearchOptions;

class MemoFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit MemoFindDialog(ScriptMemo* memo);

    // Shows the dialog in its Find or Replace form, proposing the text to look for.
    void Open(bool replace, const QString& findText);
    bool IsReplace() const { return m_replace; }
    SearchOptions Options() const;

    // The controls, for the memo's tests.
    QLineEdit* FindEdit() const { return m_findEdit; }
    QLineEdit* ReplaceEdit() const { return m_replaceEdit; }
    QCheckBox* MatchCaseBox() const { return m_matchCase; }
    QCheckBox* WholeWordBox() const { return m_wholeWord; }
    QRadioButton* UpButton() const { return m_up; }
    QPushButton* FindNextButton() const { return m_findNext; }
    QPushButton* ReplaceButton() const { return m_replaceButton; }
    QPushButton* ReplaceAllButton() const { return m_replaceAll; }

private:
    void UpdateButtons();

    ScriptMemo* m_memo;
    bool m_replace = false;
    QLineEdit* m_findEdit;
    QLineEdit* m_replaceEdit;
    QWidget* m_replaceRow;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QRadioButton* m_up;
    QRadioButton* m_down;
    QPushButton* m_findNext;
    QPushButton* m_replaceButton;
    QPushButton* m_replaceAll;
};

} // namespace rv::app
