// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// rivelin-host's window: what the host holds (documents, the active document's text and
// selection, what plug-ins sent, the status text) and a live log of every automation call.
// It shows while Application.Visible is true; closing it or File > Quit ends the host, as
// closing Rivelin does.

#include "host/automation_server.h"
#include "host/history_model.h"
#include "host/host_model.h"

#include <QMainWindow>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTreeView;

namespace rv::host {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow(Application& application, AutomationServer& server);

    // What the window lists, in its batches (both keep application.historyLimit() rows).
    const HistoryModel& callLog() const { return *logModel_; }
    const HistoryModel& sentList() const { return *sentModel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addMenus();
    void applyApplication();
    void refreshDocuments();
    void showActiveDocument();
    void takeEditorText();
    void takeEditorSelection();
    void addCall(const CallRecord& record);
    void addSent(const SentItem& item);
    QGroupBox* historyBox(const QString& title, HistoryModel* model, QTreeView* view);

    Application& application_;
    QLabel* folder_;
    QListWidget* documents_;
    QPlainTextEdit* editor_;
    HistoryModel* sentModel_;
    HistoryModel* logModel_;
    QTreeView* log_;
    QLabel* status_;
    QMetaObject::Connection documentConnection_;
    bool applying_ = false;
};

} // namespace rv::host
