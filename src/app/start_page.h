// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window shows while no plug-in is open: how to begin (New, Open) and the recent
// files, each a button that opens it.

#include <QFrame>
#include <QStringList>

class QAction;
class QVBoxLayout;

namespace rv::app {

class StartPage : public QFrame {
    Q_OBJECT
public:
    StartPage(QAction* newPlugIn, QAction* openPlugIn, QWidget* parent = nullptr);
    void SetRecentFiles(const QStringList& files);

signals:
    void OpenRecent(const QString& file);

private:
    QVBoxLayout* m_recentLayout = nullptr;
};

} // namespace rv::app
