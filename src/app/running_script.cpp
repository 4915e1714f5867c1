// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/running_script.h"

#include "vbscript/script_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace rv::app {

RunningScript::RunningScript(QStatusBar* bar, QLabel* label, QObject* parent)
    : QObject(parent), m_label(label), m_stop(new QPushButton(QStringLiteral("Stop"), bar)) {
    m_stop->setObjectName(QStringLiteral("StopScript"));
    m_stop->setToolTip(QStringLiteral("Stop the running script (Esc)"));
    m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop->hide();
    bar->addPermanentWidget(m_stop);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_host)
            m_host->requestStop();
    });
    m_ended.setSingleShot(true);
    m_ended.setInterval(0);
    connect(&m_ended, &QTimer::timeout, this, [this] {
        // Inside the script's own painting the script still runs.
        if (m_painting > 0)
            m_ended.start();
        else
            Hide();
    });
}

RunningScript::~RunningScript() {
    Hide();
}

void RunningScript::Watch(vbs::ScriptHost& host) {
    host.setRunWatcher([this, &host](std::int64_t elapsed) { Running(host, elapsed); });
}

void RunningScript::Running(vbs::ScriptHost& host, std::int64_t elapsed) {
    if (elapsed < kShowAfterMilliseconds || m_painting > 0)
        return;
    if (!m_host)
        Show(host);
    m_ended.start();
    if (m_sincePaint.isValid() && m_sincePaint.elapsed() < kPaintEveryMilliseconds)
        return;
    m_sincePaint.start();
    // The bus waits: Rivelin's end, or a folder change, is handled once the script is over.
    ++m_painting;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    --m_painting;
}

void RunningScript::Show(vbs::ScriptHost& host) {
    m_host = &host;
    m_labelText = m_label->text();
    m_label->setText(QStringLiteral("A script is running. Press Esc or click Stop to end it."));
    m_stop->show();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    qApp->installEventFilter(this);
}

void RunningScript::Hide() {
    if (!m_host)
        return;
    m_host = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (m_stop)
        m_stop->hide();
    if (m_label)
        m_label->setText(m_labelText);
    m_sincePaint.invalidate();
}

bool RunningScript::eventFilter(QObject* watched, QEvent* event) {
    if (!m_host)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrlBreak = (key->modifiers() & Qt::ControlModifier) &&
                               (key->key() == Qt::Key_Pause || key->key() == Qt::Key_Cancel);
        if (key->key() == Qt::Key_Escape || ctrlBreak)
            m_host->requestStop();
        return true;
    }
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return IsBlockedInput(watched, event);
}

bool RunningScript::IsBlockedInput(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // The window hands mouse events on to its widgets: the widget decides.
        const auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget != m_stop.data();
    }
    default:
        return false;
    }
}

} // namespace rv::app
