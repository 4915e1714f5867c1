// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTime>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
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

// Wide enough for the column's title and for a time written in the model's format.
int timeColumnWidth(const QTreeView* view, const HistoryModel* model) {
    const QString latest = QTime(23, 58, 58, 888).toString(model->timeFormat());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const int text = view->fontMetrics().horizontalAdvance(latest + QLatin1Char(' ')) + margins;
    return std::max(text, view->header()->sectionSizeHint(0));
}

// The time and the short columns between fit their texts, so that the last column, which
// holds the long texts, takes the remaining width.
QTreeView* historyView(HistoryModel* model) {
    auto* view = new QTreeView;
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    QHeaderView* header = view->header();
    header->setStretchLastSection(true);
    header->resizeSection(0, timeColumnWidth(view, model));
    for (int column = 1; column < model->columnCount() - 1; ++column)
        header->resizeSection(column, header->sectionSizeHint(column));
    return view;
}

// Keeps a scroll bar at its end while it is there: new rows, and a resize that changes how
// many rows fit, leave the view on its last row. Scrolled elsewhere, it stays where the user
// left it.
void followEnd(QScrollBar* bar) {
    auto atEnd = std::make_shared<bool>(true);
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     [bar, atEnd](int value) { *atEnd = value >= bar->maximum(); });
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, atEnd](int, int maximum) {
        if (bar->value() >= maximum)
            *atEnd = true;
        if (*atEnd)
            bar->setValue(maximum);
    });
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
    // The document and what was sent share the width the list of names leaves, and any width
    // the window gains.
    holdings->setSizes({200, 400, 400});
    holdings->setStretchFactor(1, 1);
    holdings->setStretchFactor(2, 1);

    auto* log = historyBox(tr("Automation calls"), logModel_, log_);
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
    addMenus();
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
    followEnd(view->verticalScrollBar());
    connect(model, &HistoryModel::flushed, box, [=] {
        if (model->dropped() > 0)
            box->setTitle(tr("%1 (the latest %2; %3 older dropped)")
                              .arg(title)
                              .arg(model->rowCount())
                              .arg(model->dropped()));
    });
    return box;
}

void HostWindow::addMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* quit = file->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    // As the automation call Quit: clients hear that Rivelin ends.
    connect(quit, &QAction::triggered, &application_, &Application::quit);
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
