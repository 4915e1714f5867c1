// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/app_info.h"
#include "app/artwork.h"
#include "app/debug_controller.h"
#include "app/focused_editor.h"
#include "app/header_panel.h"
#include "app/item_panel.h"
#include "app/recovery_copy.h"
#include "app/running_script.h"
#include "app/script_memo.h"
#include "app/script_panel.h"
#include "app/start_page.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "controls/task_header.h"
#include "document/error.h"
#include "menus/bar_items.h"
#include "menus/bar_manager.h"
#include "menus/plugins_control.h"
#include "scripting/host_link.h"
#include "scripting/prompter.h"
#include "vbscript/script_host.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace rv::app {

namespace {

constexpr QSize kClientSize(632, 506);
constexpr QSize kRoomySize(900, 680);
constexpr int kShortcutPanelWidth = 183;
constexpr int kBottomPanelHeight = 110;
constexpr int kStatusBarHeight = 20;
constexpr int kEditStatusWidth = 150;
constexpr int kFolderListSplitterWidth = 4;
constexpr int kFolderListMinimum = 26;

// While no plug-in is open the client area shows the application-workspace colour.
class WorkspaceArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Dark));
    }
};

// The splitter handles are the window's splitters: the handle that follows a widget.
QWidget* handleAfter(QSplitter* splitter, int index) {
    return splitter->handle(index + 1);
}

} // namespace

TForm_Main::TForm_Main(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)) {
    setWindowTitle(QString::fromUtf8(kMainWindowCaption));
    setAttribute(Qt::WA_DeleteOnClose, false);
    FormCreate();
}

TForm_Main::~TForm_Main() {
    // The installed plug-ins go first, then the open plug-in (its entries live in the window's
    // menus), the panels with the window, and the link to Rivelin last.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    m_actionUpdate.stop();
    m_installedPlugIns.reset();
    m_exitHandlers.clear();
    m_recovery.reset(); // a clean end: the changes not saved were given up
    m_document->disconnect();
    m_document.reset();
    m_testScriptHost.reset();
}

TSendPlugIn* TForm_Main::PlugIn() const {
    return m_document->PlugIn();
}

const QString& TForm_Main::FileName() const {
    return m_document->FileName();
}

void TForm_Main::SetInstalledPlugIns(std::unique_ptr<TSendPlugInsControl> installed) {
    m_installedPlugIns = std::move(installed);
}

void TForm_Main::FormCreate() {
    m_document = std::make_unique<PlugInDocument>(
        [this] {
            return EditPlace{m_currentPanel ? m_currentPanel->objectName() : QString(),
                             PathOfItem(CurrentItem())};
        },
        [this](const EditPlace& place) { ShowEditPlace(place); });
    connect(m_document.get(), &PlugInDocument::aboutToReplace, this, &TForm_Main::PlugInReplacing);
    connect(m_document.get(), &PlugInDocument::replaced, this, &TForm_Main::PlugInReplaced);
    connect(m_document.get(), &PlugInDocument::modifiedChanged, this,
            &TForm_Main::ScheduleActionUpdate);
    connect(m_document.get(), &PlugInDocument::modifiedChanged, this,
            &TForm_Main::UpdateWindowTitle);
    connect(m_document.get(), &PlugInDocument::fileNameChanged, this,
            &TForm_Main::UpdateWindowTitle);
    connect(m_document.get(), &PlugInDocument::replaced, this, &TForm_Main::UpdateWindowTitle);
    // Typing in a script memo counts before it is committed: the copy takes the memo's text.
    m_recovery = std::make_unique<RecoveryCopy>(*m_document, [this] {
        if (FocusedEditor::Current().Memo())
            CommitFocusedEdit();
    });
    ImageList_Main = LoadToolbarImages(this);
    LoadBuiltInMenuImages(ImageList_Menu);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateLayout();
    FitFirstGeometry();

    connect(qApp, &QApplication::focusChanged, this, &TForm_Main::FocusChanged);
    m_actionUpdate.setSingleShot(true);
    m_actionUpdate.setInterval(0);
    connect(&m_actionUpdate, &QTimer::timeout, this, &TForm_Main::UpdateActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TForm_Main::ScheduleActionUpdate);
    connect(&m_document->UndoStack(), &QUndoStack::indexChanged, this,
            &TForm_Main::ScheduleActionUpdate);

    ConnectToHost();
    setFont(QApplication::font("QMenu"));
    CreateShortcutList();
    SetUpKeys();
    SetUpScriptingPane();
    m_viewPanels = {{Action_ViewScriptProperties, Panel_Properties},
                    {Action_ViewMenuItems, Panel_MenuItems},
                    {Action_ViewGlobalScript, Panel_Global},
                    {Action_ViewScriptPreview, Panel_CodePreview},
                    {Action_ViewImages, Panel_Images}};
    m_defaultMenuImages = ImageList_Menu;
    if (m_hostLink) {
        try {
            m_hostLink->setVisible(true);
            LoadInstalledPlugIns();
        } catch (const std::exception& error) {
            ShowStandardError(error);
        }
    }
    m_debug =
        new DebugController(*this, Menu_Test,
                            {[this] { return m_hostObject; }, [this] { return MakeScriptUi(); },
                             [this] { m_runningScript->Hide(); }});
    RestoreSettings();
    ShowHostState();
    ShowStartPage();
    UpdateActions();
}

// Roomier than the classic size where the screen allows, never beyond the screen at any scale
// factor; centred, its menu bar on the screen.
void TForm_Main::FitFirstGeometry() {
    const QSize classic(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height() +
                                                 Bar_Standard->sizeHint().height() +
                                                 kStatusBarHeight);
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen) {
        resize(classic);
        return;
    }
    const QRect available = screen->availableGeometry();
    // Room for a window manager's title bar, which the size does not include.
    const QSize room = available.size() - QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    resize(classic.expandedTo(kRoomySize).boundedTo(room));
    QRect placed(QPoint(), size());
    placed.moveCenter(available.center());
    move(std::max(placed.left(), available.left()), std::max(placed.top(), available.top()));
}

// A window without Rivelin still edits plug-ins; only the test menus need it.
// A failure is kept to be shown (at start-up once the window shows, so the box opens over it)
// and named by the greyed test menus.
void TForm_Main::ConnectToHost() {
    m_hostFailure = nullptr;
    m_hostFailureText.clear();
    try {
        m_hostLink =
            m_options.hostLink ? m_options.hostLink() : std::make_unique<scripting::HostLink>();
        if (!m_hostLink) {
            m_hostObject = m_options.hostObject;
            return;
        }
        m_plugInsFolder = m_hostLink->plugInsFolder();
        m_hostObject = m_hostLink->scriptObject();
        connect(m_hostLink.get(), &scripting::HostLink::hostClosed, this, &TForm_Main::WMHostClosed,
                Qt::QueuedConnection);
    } catch (const std::exception& error) {
        m_hostLink.reset();
        m_hostObject = {};
        m_hostFailure = std::current_exception();
        const auto* own = dynamic_cast<const Error*>(&error);
        m_hostFailureText = own ? own->message() : QString::fromUtf8(error.what());
    }
}

void TForm_Main::ShowHostFailure() {
    if (!m_hostFailure)
        return;
    try {
        std::rethrow_exception(m_hostFailure);
    } catch (const std::exception& error) {
        ShowStandardError(error);
    }
}

void TForm_Main::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    StatusPanel_EditStatus = new QLabel(bar);
    StatusPanel_EditStatus->setObjectName(QStringLiteral("EditStatus"));
    StatusPanel_EditStatus->setFixedWidth(kEditStatusWidth);
    StatusPanel_EditStatus->setFrameShape(QFrame::Panel);
    StatusPanel_EditStatus->setFrameShadow(QFrame::Sunken);
    StatusPanel_Hint = new QLabel(bar);
    StatusPanel_Hint->setObjectName(QStringLiteral("Hint"));
    StatusPanel_Hint->setFrameShape(QFrame::Panel);
    StatusPanel_Hint->setFrameShadow(QFrame::Sunken);
    bar->addWidget(StatusPanel_EditStatus);
    bar->addWidget(StatusPanel_Hint, 1);
    bar->setMinimumHeight(kStatusBarHeight);
    m_runningScript = new RunningScript(bar, StatusPanel_Hint, this);
}

void TForm_Main::CreateLayout() {
    auto* client = new WorkspaceArea(this);
    setCentralWidget(client);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);

    Panel_Main = new QWidget(client);
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    Panel_Main->setAutoFillBackground(true);
    clientLayout->addWidget(Panel_Main);
    m_startPage = new StartPage(Action_FileNew, Action_FileOpen, client);
    clientLayout->addWidget(m_startPage, 0, Qt::AlignCenter);
    connect(m_startPage, &StartPage::OpenRecent, this,
            [this](const QString& file) { menus::runGuarded([this, file] { LoadPlugIn(file); }); });
    auto* mainLayout = new QVBoxLayout(Panel_Main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    hbOutBar_Main = new controls::ThbOutBar(Panel_Main);
    hbOutBar_Main->setObjectName(QStringLiteral("hbOutBar_Main"));
    hbOutBar_Main->SetColor(palette().color(QPalette::Dark));
    hbOutBarButton_Main = new controls::ThbOutBarButton(hbOutBar_Main);
    hbOutBarButton_Main->setObjectName(QStringLiteral("hbOutBarButton_Main"));
    hbOutBarButton_Main->SetImages(ImageList_Main);
    hbOutBarButton_Main->SetCaption(QStringLiteral("Menu Items"));
    hbOutBarButton_Main->SetImageIndex(39);
    hbOutBarButton_Main->SetArrowSize(4);
    hbOutBarButton_Main->SetAutoSize(true);
    hbOutBar_Main->InsertControl(hbOutBarButton_Main);
    connect(hbOutBarButton_Main, &controls::TCustomXPButton::OnClick, this,
            &TForm_Main::hbOutBarButton_MainClick);
    mainLayout->addWidget(hbOutBar_Main);

    auto* bottomSplitter = new QSplitter(Qt::Vertical, Panel_Main);
    bottomSplitter->setChildrenCollapsible(false);
    bottomSplitter->setHandleWidth(3);
    mainLayout->addWidget(bottomSplitter, 1);

    auto* folderSplitter = new QSplitter(Qt::Horizontal, bottomSplitter);
    folderSplitter->setObjectName(QStringLiteral("FolderSplitter"));
    folderSplitter->setChildrenCollapsible(false);
    folderSplitter->setHandleWidth(kFolderListSplitterWidth);
    m_folderSplitter = folderSplitter;

    DCHeaderPanel_Main = new HeaderPanel(folderSplitter);
    DCHeaderPanel_Main->setObjectName(QStringLiteral("DCHeaderPanel_Main"));
    DCHeaderPanel_Main->SetCaption(QStringLiteral("Shortcut List"));
    DCHeaderPanel_Main->SetPinHint(QStringLiteral("Click push pin to keep open"));
    DCHeaderPanel_Main->setMinimumWidth(kFolderListMinimum);
    connect(DCHeaderPanel_Main, &HeaderPanel::RightButtonClicked, this,
            &TForm_Main::DCHeaderPanel_MainRightButtonClick);

    Panel_Data = new QWidget(folderSplitter);
    Panel_Data->setObjectName(QStringLiteral("Panel_Data"));
    Panel_Data->setMinimumWidth(kFolderListMinimum);
    auto* dataLayout = new QVBoxLayout(Panel_Data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    folderSplitter->addWidget(DCHeaderPanel_Main);
    folderSplitter->addWidget(Panel_Data);
    // The list's share follows the window's width (a quarter of what the window gains).
    folderSplitter->setStretchFactor(0, 1);
    folderSplitter->setStretchFactor(1, 3);
    folderSplitter->setSizes({kShortcutPanelWidth, kClientSize.width() - kShortcutPanelWidth});
    Splitter_FolderList = handleAfter(folderSplitter, 0);
    Splitter_FolderList->setObjectName(QStringLiteral("Splitter_FolderList"));

    Panel_Bottom = new QWidget(bottomSplitter);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    new QVBoxLayout(Panel_Bottom);
    Panel_Bottom->layout()->setContentsMargins(0, 0, 0, 0);
    bottomSplitter->addWidget(folderSplitter);
    bottomSplitter->addWidget(Panel_Bottom);
    bottomSplitter->setStretchFactor(0, 1);
    bottomSplitter->setSizes({kClientSize.height() - kBottomPanelHeight, kBottomPanelHeight});
    Splitter_Bottom = handleAfter(bottomSplitter, 0);
    Splitter_Bottom->setObjectName(QStringLiteral("Splitter_Bottom"));
    Panel_Bottom->hide();
    Splitter_Bottom->hide();

    CreateDataPanels();
    Panel_Main->hide();
}

void TForm_Main::CreateDataPanels() {
    // Below their smallest size the panels scroll rather than squeeze their controls.
    auto scrolled = [this](QWidget* panel) {
        auto* area = new QScrollArea(Panel_Data);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(panel);
        return area;
    };
    auto addPanel = [this](QWidget* panel, const char* name) {
        panel->setObjectName(QString::fromLatin1(name));
        panel->hide();
        Panel_Data->layout()->addWidget(panel);
        return panel;
    };
    Panel_Properties = addPanel(scrolled(CreatePropertiesPanel()), "Panel_Properties");
    Panel_MenuItems = addPanel(scrolled(CreateMenuItemsPanel()), "Panel_MenuItems");
    Panel_Images = addPanel(CreateImagesPanel(), "Panel_Images");

    auto* global = new ScriptPanel(
        QStringLiteral("Plug In Global Script:\r\n"
                       "    The script defined here is global to this Plug In.\r\n"
                       "    You may define variables, constants, subroutines, and functions."),
        3, Panel_Data);
    Memo_ScriptGlobal = global->Memo();
    Memo_ScriptGlobal->setObjectName(QStringLiteral("Memo_ScriptGlobal"));
    Memo_ScriptGlobal->setAccessibleName(QStringLiteral("Global Script"));
    SetExitHandler(Memo_ScriptGlobal, [this] {
        if (!PlugIn())
            return;
        PlugIn()->SetGlobalCode(Memo_ScriptGlobal->Text());
        RecordChange(QStringLiteral("Global Script"));
    });
    Panel_Global = addPanel(global, "Panel_Global");

    auto* preview = new ScriptPanel(
        QStringLiteral("Plug In Script Code Preview:\r\n"
                       "     The script here is read-only.\r\n"
                       "     The script is a combination of this Plug In's global script and "
                       "menu item event script."),
        3, Panel_Data);
    Memo_Preview = preview->Memo();
    Memo_Preview->setObjectName(QStringLiteral("Memo_Preview"));
    Memo_Preview->setAccessibleName(QStringLiteral("Script Code Preview"));
    Memo_Preview->setReadOnly(true);
    Panel_CodePreview = addPanel(preview, "Panel_CodePreview");
    SetUpProblems();
    for (ScriptMemo* memo :
         {Memo_ScriptGlobal, ItemControls->Memo_OnExecute, ItemControls->Memo_OnUpdate})
        connect(memo, &ScriptMemo::Edited, m_recovery.get(), &RecoveryCopy::Touch);
}

void TForm_Main::LoadInstalledPlugIns() {
    m_hostLink->setVisible(true);
    TSendPlugInsControlLoadParams params;
    params.Folder = m_plugInsFolder;
    params.Extension = QStringLiteral(".rvplg");
    params.ShowErrors = dxBarButton_TestShowErrors->Down();
    params.ScriptObjectName = QStringLiteral("Rivelin");
    params.HostObject = m_hostObject;
    params.SubItems = {{dxBarSubItem_SendToMain, false}, {dxBarSubItem_SendToContext, true}};
    params.ScriptUi = MakeScriptUi();
    params.SitehWnd = quintptr(winId());
    m_installedPlugIns = std::make_unique<TSendPlugInsControl>(params);
    m_installedPlugIns->SetActive(true);
    dxBarSubItem_SendToMain->SetEnabled(m_installedPlugIns->Active());
    dxBarSubItem_SendToContext->SetEnabled(m_installedPlugIns->Active());
}

void TForm_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    RestoreDockState();
    // Once the window has been painted, so that a box opens over it.
    QTimer::singleShot(0, this, [this] {
        ShowHostFailure();
        if (!m_options.fileArgument.isEmpty())
            LoadPlugIn(m_options.fileArgument);
        else
            RestoreRecovery({});
    });
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    if (!m_hostClosing && m_debug && !m_debug->MayClose()) {
        event->ignore();
        return;
    }
    SaveSettings(); // while the plug-in's layout still shows
    if (m_hostClosing || ClosePlugIn())
        event->accept();
    else
        event->ignore();
}

bool TForm_Main::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        StatusPanel_Hint->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TForm_Main::WMHostClosed() {
    if (m_hostClosing)
        return;
    m_hostClosing = true;
    ShowWarningBox(QStringLiteral("Since Rivelin has closed, this application must close.\n"
                                  "Any changes you have made to open files have not been "
                                  "saved."));
    SaveBeforeHostEnd();
    emit hostClosedHandled();
    close(); // no further close question
    QCoreApplication::quit();
}

// The editor must end with Rivelin, but unsaved changes are the user's to keep or drop: Yes
// saves (through Save As for a plug-in without a file), and a save that fails asks again.
void TForm_Main::SaveBeforeHostEnd() {
    CommitFocusedEdit();
    while (PlugIn() && PlugIn()->IsModified()) {
        if (ShowMessageBox(SaveQuestion(), MessageKind::Question, MessageButtons::YesNo, 1) !=
            IdYes)
            return;
        if (SavePlugIn())
            return;
    }
}

void TForm_Main::SetExitHandler(QWidget* control, std::function<void()> handler) {
    m_exitHandlers[control] = std::move(handler);
    connect(control, &QObject::destroyed, this, [this, control] { m_exitHandlers.erase(control); });
}

void TForm_Main::FocusChanged(QWidget* old, QWidget* now) {
    WatchFocusedEditor();
    if (!old || !now || now->window() != this || old->window() != this)
        return;
    const auto found = m_exitHandlers.find(old);
    if (found != m_exitHandlers.end())
        menus::runGuarded(found->second);
}

void TForm_Main::CommitFocusedEdit() {
    if (!PlugIn())
        return;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = focusWidget();
    const auto found = m_exitHandlers.find(focused);
    if (found != m_exitHandlers.end())
        found->second();
}

} // namespace rv::app
