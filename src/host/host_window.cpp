#include "host/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rv::host {

namespace {

// The log keeps the latest calls; an endless loop in a script must not eat the host's memory.
constexpr int maxLoggedCalls = 5000;
// Calls are added to the log in batches: a row per call, shown at once, would cost more than
// the call itself.
constexpr int logDelayMs = 100;

QWidget* titled(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return box;
}

QTreeWidget* table(const QStringList& headers) {
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels(headers);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setAlternatingRowColors(true);
    tree->header()->setStretchLastSection(true);
    return tree;
}

QTreeWidgetItem* row(const QStringList& cells, bool failed = false) {
    auto* row = new QTreeWidgetItem(cells);
    for (int i = 0; i < cells.size(); ++i) {
        row->setToolTip(i, cells[i]);
        if (failed)
            row->setForeground(i, QColor(Qt::darkRed));
    }
    return row;
}

void appendRows(QTreeWidget* tree, const QList<QTreeWidgetItem*>& rows) {
    tree->addTopLevelItems(rows);
    tree->scrollToItem(rows.last());
}

} // namespace

HostWindow::HostWindow(Application& application, AutomationServer& server)
    : application_(application), folder_(new QLabel), documents_(new QListWidget),
      editor_(new QPlainTextEdit), sent_(table({tr("Time"), tr("Destination"), tr("Text")})),
      log_(table({tr("Time"), tr("Object"), tr("Member"), tr("Arguments"), tr("Result")})),
      status_(new QLabel), logTimer_(new QTimer(this)) {
    logTimer_->setSingleShot(true);
    logTimer_->setInterval(logDelayMs);
    connect(logTimer_, &QTimer::timeout, this, &HostWindow::flushCalls);
    setWindowTitle(tr("Rivelin"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    editor_->setPlaceholderText(tr("No document is open. Scripts add one with Documents.Add."));

    auto* holdings = new QSplitter(Qt::Horizontal);
    holdings->addWidget(titled(tr("Documents"), documents_));
    holdings->addWidget(titled(tr("Active document"), editor_));
    holdings->addWidget(titled(tr("Sent by plug-ins"), sent_));
    holdings->setStretchFactor(1, 2);

    auto* log = titled(tr("Automation calls"), log_);
    log_->setColumnWidth(0, 90);
    log_->setColumnWidth(1, 230);
    log_->setColumnWidth(2, 150);
    log_->setColumnWidth(3, 180);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(holdings);
    split->addWidget(log);
    split->setStretchFactor(1, 1);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(folder_);
    layout->addWidget(split, 1);
    setCentralWidget(central);
    statusBar()->addWidget(status_, 1);
    resize(900, 600);

    connect(&server, &AutomationServer::callAnswered, this, &HostWindow::addCall);
    connect(&application, &Application::itemSent, this, &HostWindow::addSent);
    connect(&application, &AutomationObject::changed, this, &HostWindow::applyApplication);
    connect(&application.documents(), &Documents::listChanged, this, &HostWindow::refreshDocuments);
    connect(documents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!applying_ && row >= 0 && row < application_.documents().count())
            application_.documents().items().at(row)->activate();
    });
    connect(editor_, &QPlainTextEdit::textChanged, this, &HostWindow::takeEditorText);
    connect(editor_, &QPlainTextEdit::selectionChanged, this, &HostWindow::takeEditorSelection);
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this,
            &HostWindow::takeEditorSelection);

    for (const SentItem& item : application.sentItems())
        addSent(item);
    refreshDocuments();
    applyApplication();
}

void HostWindow::applyApplication() {
    QScopedValueRollback guard(applying_, true);
    folder_->setText(tr("Plug-ins folder: %1").arg(application_.plugInSettings().plugInsFolder()));
    status_->setText(application_.statusText());
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                 Qt::WindowMaximized};
    setWindowState(states[application_.windowState()]);
    if (application_.visible() != isVisible())
        setVisible(application_.visible());
}

void HostWindow::refreshDocuments() {
    {
        QScopedValueRollback guard(applying_, true);
        documents_->clear();
        for (Document* d : application_.documents().items())
            documents_->addItem(d->name());
        documents_->setCurrentRow(
            int(application_.documents().items().indexOf(application_.documents().active())));
    }
    showActiveDocument();
}

void HostWindow::showActiveDocument() {
    disconnect(documentConnection_);
    Document* d = application_.documents().active();
    if (d)
        documentConnection_ = connect(d, &AutomationObject::changed, this, [this, d] {
            if (!applying_)
                showActiveDocument();
            if (auto* row = documents_->item(int(application_.documents().items().indexOf(d))))
                row->setText(d->name());
        });
    QScopedValueRollback guard(applying_, true);
    editor_->setEnabled(d != nullptr);
    const QString text = d ? d->text() : QString();
    if (editor_->toPlainText() != text)
        editor_->setPlainText(text);
    QTextCursor cursor(editor_->document());
    if (d) {
        cursor.setPosition(d->selStart());
        cursor.setPosition(d->selStart() + d->selLength(), QTextCursor::KeepAnchor);
    }
    editor_->setTextCursor(cursor);
}

void HostWindow::takeEditorText() {
    if (applying_)
        return;
    if (Document* d = application_.documents().active()) {
        QScopedValueRollback guard(applying_, true);
        d->setText(editor_->toPlainText());
    }
}

void HostWindow::takeEditorSelection() {
    if (applying_)
        return;
    if (Document* d = application_.documents().active()) {
        QScopedValueRollback guard(applying_, true);
        const QTextCursor cursor = editor_->textCursor();
        d->setSelection(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    }
}

void HostWindow::addCall(const CallRecord& record) {
    if (pendingCalls_.size() >= maxLoggedCalls)
        pendingCalls_.removeFirst();
    pendingCalls_.append(record);
    if (!logTimer_->isActive())
        logTimer_->start();
}

void HostWindow::flushCalls() {
    if (pendingCalls_.isEmpty())
        return;
    QList<QTreeWidgetItem*> rows;
    for (const CallRecord& r : std::as_const(pendingCalls_))
        rows.append(row({r.time.toString(QStringLiteral("HH:mm:ss.zzz")), r.object, r.member,
                         r.arguments, r.result},
                        r.failed));
    pendingCalls_.clear();
    const int excess = log_->topLevelItemCount() + int(rows.size()) - maxLoggedCalls;
    for (int i = 0; i < excess && log_->topLevelItemCount() > 0; ++i)
        delete log_->takeTopLevelItem(0);
    appendRows(log_, rows);
}

void HostWindow::addSent(const SentItem& item) {
    appendRows(sent_, {row({item.time.toString(QStringLiteral("HH:mm:ss")), item.destination,
                            item.text})});
}

void HostWindow::closeEvent(QCloseEvent* event) {
    // Closing Rivelin's window ends Rivelin.
    event->accept();
    application_.quit();
}

void HostWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || applying_)
        return;
    const Qt::WindowStates state = windowState();
    QScopedValueRollback guard(applying_, true);
    application_.setWindowState(state & Qt::WindowMinimized   ? Application::rvWindowMinimized
                                : state & Qt::WindowMaximized ? Application::rvWindowMaximized
                                                              : Application::rvWindowNormal);
}

} // namespace rv::host
