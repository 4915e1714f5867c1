// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window does while a script it started runs long: past half a second it keeps
// itself painted, says that a script is running (the status bar and a busy cursor) and offers
// to stop it (Esc, Ctrl+Break, or the Stop button in the status bar). No other input reaches
// the window until the script has ended; stopping ends it as its time-out would.
//
//     RunningScript running(statusBar(), StatusPanel_Hint);
//     running.Watch(host);   // before the host runs anything

#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdint>

class QStatusBar;

namespace rv::vbs {
class ScriptHost;
}

namespace rv::app {

class RunningScript : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowAfterMilliseconds = 500;
    static constexpr int kPaintEveryMilliseconds = 50;

    // The Stop button goes into the bar; the label says what is going on.
    RunningScript(QStatusBar* bar, QLabel* label, QObject* parent = nullptr);
    ~RunningScript() override;

    void Watch(vbs::ScriptHost& host);
    bool IsShown() const { return m_host != nullptr; }
    // Gives the window back to the user while the script waits (a debugger's stop); shown
    // again when the script has run long once more.
    void Hide();
    QPushButton* StopButton() const { return m_stop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Running(vbs::ScriptHost& host, std::int64_t elapsed);
    void Show(vbs::ScriptHost& host);
    // Whether the event is one of the user's that only the Stop button may take now.
    bool IsBlockedInput(QObject* watched, QEvent* event);

    // The window's widgets may go before this object does.
    QPointer<QLabel> m_label;
    QPointer<QPushButton> m_stop;
    QString m_labelText; // what the label said before
    vbs::ScriptHost* m_host = nullptr;
    QTimer m_ended; // fires once the event loop runs outside the script
    QElapsedTimer m_sincePaint;
    int m_painting = 0;
};

} // namespace rv::app
