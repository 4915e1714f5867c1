// SPDX-License-Identifier: GPL-3.0-or-later
// The problems the checks find in the plug-in while the user edits it: squiggles in the memos,
// the Problems pane, the marks in the shortcut list and the count in the status bar.

#include "app/main_window.h"

#include "apitree/api_tree.h"
#include "app/announcement.h"
#include "app/artwork.h"
#include "app/hot_key_edit.h"
#include "app/item_panel.h"
#include "app/problems_checker.h"
#include "app/problems_pane.h"
#include "app/script_memo.h"
#include "check/object_model.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"
#include "document/error.h"

#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

#include <map>

namespace rv::app {

namespace {

constexpr int kProblemMarkRole = Qt::UserRole + 2;
constexpr int kMenuItemsImage = 39;

} // namespace

void TForm_Main::SetUpProblems() {
    ProblemsCheck = new ProblemsChecker(*m_document, this);
    ProblemsCheck->Watch(Memo_ScriptGlobal, [] { return ScriptSection{ScriptPart::Global}; });
    ProblemsCheck->Watch(ItemControls->Memo_OnExecute, [this] {
        return ScriptSection{ScriptPart::OnExecute, CurrentItem()};
    });
    ProblemsCheck->Watch(ItemControls->Memo_OnUpdate, [this] {
        return ScriptSection{ScriptPart::OnUpdate, CurrentItem()};
    });
    StatusPanel_Problems = new QLabel(statusBar());
    StatusPanel_Problems->setObjectName(QStringLiteral("Problems"));
    StatusPanel_Problems->setFrameShape(QFrame::Panel);
    StatusPanel_Problems->setFrameShadow(QFrame::Sunken);
    StatusPanel_Problems->hide();
    statusBar()->addPermanentWidget(StatusPanel_Problems);
    connect(ProblemsCheck, &ProblemsChecker::MessageChanged, this, [this](const QString& counts) {
        StatusPanel_Problems->setText(counts);
        StatusPanel_Problems->setVisible(!counts.isEmpty());
        AnnounceTextChange(StatusPanel_Problems);
    });
    CreateProblemsPane();
    connect(ProblemsCheck, &ProblemsChecker::ProblemsChanged, this, [this] {
        ProblemsList->SetProblems(ProblemsCheck->Problems());
        MarkProblemItems();
    });
}

void TForm_Main::CreateProblemsPane() {
    auto* dock = new QDockWidget(QStringLiteral("Problems"), this);
    dock->setObjectName(QStringLiteral("Dock_Problems"));
    dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    ProblemsList = new ProblemsPane(dock);
    ProblemsList->setObjectName(QStringLiteral("ProblemsList"));
    dock->setWidget(ProblemsList);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide(); // until chosen
    // Closing the pane by its own button unchecks the menu entry.
    connect(dock, &QDockWidget::visibilityChanged, Action_ViewProblems, &QAction::setChecked);
    connect(ProblemsList, &ProblemsPane::PlaceChosen, this, &TForm_Main::ShowProblemPlace);
}

// Without a help database the checks still run; they only know less of the objects.
void TForm_Main::LoadProblemsModel() {
    try {
        ProblemsCheck->SetModel(check::ObjectModel::Load(ScriptingPane->Database()));
    } catch (const rv::Error&) {
        ProblemsCheck->SetModel({});
    }
}

void TForm_Main::ShowProblems() {
    auto* dock = qobject_cast<QDockWidget*>(ProblemsList->parentWidget());
    dock->setVisible(Action_ViewProblems->isChecked());
    if (dock->isVisible())
        ProblemsList->setFocus(Qt::OtherFocusReason);
}

void TForm_Main::MarkProblemItems() {
    std::map<const TSendPlugInItem*, const check::Problem*> worst;
    for (const check::Problem& problem : ProblemsCheck->Problems()) {
        const TSendPlugInItem* item = problem.place.section.item;
        if (!item || problem.severity == check::Severity::Hint)
            continue;
        const check::Problem*& marked = worst[item];
        if (!marked || problem.severity < marked->severity)
            marked = &problem;
    }
    if (!m_menuItemsNode)
        return;
    for (QTreeWidgetItemIterator it(m_menuItemsNode); *it; ++it) {
        QTreeWidgetItem* node = *it;
        const TSendPlugInItem* item = ItemOfNode(node);
        if (!item)
            continue;
        const auto found = worst.find(item);
        const QVariant mark =
            found == worst.end() ? QVariant() : QVariant(int(found->second->severity));
        if (node->data(0, kProblemMarkRole) == mark)
            continue;
        node->setData(0, kProblemMarkRole, mark);
        const QIcon base = ToolbarIcon(kMenuItemsImage);
        node->setIcon(0, mark.isValid() ? BadgedIcon(base, found->second->severity) : base);
        node->setToolTip(0, mark.isValid() ? found->second->message : QString());
    }
}

void TForm_Main::ShowProblemPlace(const SourcePlace& place) {
    if (!PlugIn())
        return;
    ScriptMemo* memo = ShowProblemSection(place.section);
    if (!memo)
        return;
    if (place.line < 1) {
        // A problem of the item itself: its shortcut is what the author has to change.
        if (place.section.item)
            ItemControls->HotKey_ShortCut->setFocus(Qt::OtherFocusReason);
        return;
    }
    memo->setFocus(Qt::OtherFocusReason);
    memo->setCursorPosition(place.line - 1, std::max(0, place.column));
    memo->ensureLineVisible(place.line - 1);
}

// The memo that shows the section once it shows; null when the place is the item itself or
// the item has gone since the check.
ScriptMemo* TForm_Main::ShowProblemSection(const ScriptSection& section) {
    if (!section.item) {
        ShowPanel(Action_ViewGlobalScript);
        return Memo_ScriptGlobal;
    }
    QTreeWidgetItem* node = NodeOfItem(section.item);
    if (!node)
        return nullptr;
    ShowSelectedItem(ItemOfNode(node));
    const bool onUpdate = section.part == ScriptPart::OnUpdate;
    ItemControls->PageControl_ItemEvents->setCurrentWidget(
        onUpdate ? ItemControls->TabSheet_OnUpdate : ItemControls->TabSheet_OnExecute);
    return onUpdate ? ItemControls->Memo_OnUpdate : ItemControls->Memo_OnExecute;
}

} // namespace rv::app
