#pragma once
// rivelin-host's window: what the host holds (documents, the active document's text and
// selection, what plug-ins sent, the status text) and a live log of every automation call.
// It shows while Application.Visible is true; closing it ends the host, as closing Rivelin
// does.

#include "host/automation_server.h"
#include "host/host_model.h"

#include <QMainWindow>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;
class QTreeWidget;

namespace rv::host {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow(Application& application, AutomationServer& server);

    QTreeWidget* callLog() const { return log_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyApplication();
    void refreshDocuments();
    void showActiveDocument();
    void takeEditorText();
    void takeEditorSelection();
    void addCall(const CallRecord& record);
    void flushCalls();
    void addSent(const SentItem& item);

    Application& application_;
    QLabel* folder_;
    QListWidget* documents_;
    QPlainTextEdit* editor_;
    QTreeWidget* sent_;
    QTreeWidget* log_;
    QLabel* status_;
    QList<CallRecord> pendingCalls_;
    QTimer* logTimer_;
    QMetaObject::Connection documentConnection_;
    bool applying_ = false;
};

} // namespace rv::host
