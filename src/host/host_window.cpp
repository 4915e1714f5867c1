#include "host/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace rv::host {

namespace {

QGroupBox* titled(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return box;
}

QTreeView* historyView(HistoryModel* model) {
    auto* view = new QTreeView;
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    view->header()->setStretchLastSection(true);
    return view;
}

bool scrolledToEnd(const QTreeView* view) {
    const QScrollBar* bar = view->verticalScrollBar();
    return bar->value() == bar->maximum();
}

} // namespace

HostWindow::HostWindow(Application& application, AutomationServer& server)
    : application_(application), folder_(new QLabel), documents_(new QListWidget),
      editor_(new QPlainTextEdit),
      sentModel_(new HistoryModel({tr("Destination"), tr("Text")}, QStringLiteral("HH:mm:ss"),
                                  application.historyLimit(), this)),
      logModel_(new HistoryModel({tr("Object"), tr("Member"), tr("Arguments"), tr("Result")},
                                 QStringLiteral("HH:mm:ss.zzz"), application.historyLimit(), this)),
      log_(historyView(logModel_)), status_(new QLabel) {
    setWindowTitle(tr("Rivelin"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    editor_->setPlaceholderText(tr("No document is open. Scripts add one with Documents.Add."));

    auto* holdings = new QSplitter(Qt::Horizontal);
    holdings->addWidget(titled(tr("Documents"), documents_));
    holdings->addWidget(titled(tr("Active document"), editor_));
    holdings->addWidget(historyBox(tr("Sent by plug-ins"), sentModel_, historyView(sentModel_)));
    holdings->setStretchFactor(1, 2);

    auto* log = historyBox(tr("Automation calls"), logModel_, log_);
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

    const History<SentItem>& sent = application.sentItems();
    for (qsizetype i = 0; i < sent.size(); ++i)
        addSent(sent.at(i));
    refreshDocuments();
    applyApplication();
}

// A box around a history view whose title says how many older rows were dropped. The view
// follows new rows while it shows the end, and stays where the user scrolled otherwise.
QGroupBox* HostWindow::historyBox(const QString& title, HistoryModel* model, QTreeView* view) {
    QGroupBox* box = titled(title, view);
    auto followEnd = std::make_shared<bool>(true);
    connect(model, &HistoryModel::aboutToFlush, view,
            [view, followEnd] { *followEnd = scrolledToEnd(view); });
    connect(model, &HistoryModel::flushed, view, [=] {
        if (*followEnd && view->isVisible())
            view->scrollToBottom();
        if (model->dropped() > 0)
            box->setTitle(tr("%1 (the latest %2; %3 older dropped)")
                              .arg(title)
                              .arg(model->rowCount())
                              .arg(model->dropped()));
    });
    return box;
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
    logModel_->append({record.time,
                       {record.object, record.member, record.arguments, record.result},
                       record.failed});
}

void HostWindow::addSent(const SentItem& item) {
    sentModel_->append({item.time, {item.destination, item.text}, false});
}

void HostWindow::closeEvent(QCloseEvent* event) {
    // Closing Rivelin's window ends Rivelin.
    event->accept();
    application_.quit();
}

// Hidden views do not follow new rows (it would cost a layout per batch); they show the end
// when the window shows.
void HostWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    for (QTreeView* view : findChildren<QTreeView*>())
        view->scrollToBottom();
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
