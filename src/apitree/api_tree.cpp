// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/api_tree.h"

#include "apitree/member_search.h"
#include "controls/xp_popup_menu.h"
#include "document/error.h"
#include "scripting/prompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rv::apitree {

namespace {

QTreeWidget* newTreeView(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setIndentation(19);
    tree->setIconSize(QSize(16, 16));
    tree->setUniformRowHeights(true);
    QFont font(QApplication::font("QMenu").family(), 8);
    tree->setFont(font);
    return tree;
}

} // namespace

TForm_APITree::TForm_APITree(QWidget* parent) : QWidget(parent) {
    m_search = std::make_unique<TMemberSearch>(m_database);
    m_searchField = new QLineEdit(this);
    m_searchField->setPlaceholderText(QStringLiteral("Search members"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setAccessibleName(QStringLiteral("Search Members"));
    m_tree = newTreeView(this);
    m_tree->setAccessibleName(QStringLiteral("Object Model"));
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_results = newTreeView(this);
    m_results->setAccessibleName(QStringLiteral("Search Results"));
    m_results->setRootIsDecorated(false);
    m_noResults = new QLabel(this);
    m_noResults->setObjectName(QStringLiteral("NoSearchResults"));
    m_noResults->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_noResults->setWordWrap(true);
    m_noResults->setMargin(8);
    m_views = new QStackedWidget(this);
    m_views->addWidget(m_tree);
    m_views->addWidget(m_results);
    m_views->addWidget(m_noResults);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_searchField);
    layout->addWidget(m_views);

    m_popupMenu = new controls::TXPPopupMenu(this);
    m_copyAction = m_popupMenu->addAction(QStringLiteral("Copy to Clipboard"));
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_copyAction->setShortcutContext(Qt::WidgetShortcut);
    m_tree->addAction(m_copyAction);
    connect(m_copyAction, &QAction::triggered, this, &TForm_APITree::MenuItem_CopyClick);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &TForm_APITree::ShowContextMenu);

    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(ChangeDelay);
    connect(&m_changeTimer, &QTimer::timeout, this, &TForm_APITree::SettleSelection);
    for (QTreeWidget* view : {m_tree, m_results})
        connect(view, &QTreeWidget::currentItemChanged, this, [this] { m_changeTimer.start(); });
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        try {
            TreeView_DataExpanding(static_cast<TAPINode*>(item));
        } catch (const std::exception& error) {
            ShowStandardError(error);
        }
    });
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
            &TForm_APITree::KeepSelectionAmongSiblings);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        try {
            ShowSearchResults(text);
        } catch (const std::exception& error) {
            ShowStandardError(error);
        }
    });
}

TForm_APITree::~TForm_APITree() {
    m_webBrowser = nullptr;
    // The views go before the database they were read from.
    m_changeTimer.stop();
    RemoveAllNodes();
}

bool TForm_APITree::OpenDatabase(const QString& path) {
    CloseDatabase();
    try {
        m_database.Open(path);
        LoadLibraries();
        return true;
    } catch (const rv::Error& error) {
        ShowWarningBox(
            QStringLiteral("An error occurred while loading the scripting help database.\n\n") +
            error.className() + QStringLiteral(": ") + error.message());
    }
    CloseDatabase();
    return false;
}

void TForm_APITree::CloseDatabase() {
    RemoveAllNodes();
    m_database.Close();
}

void TForm_APITree::RemoveAllNodes() {
    m_lastPageNode = nullptr;
    m_selectionOrder.clear();
    m_searchField->blockSignals(true);
    m_searchField->clear();
    m_searchField->blockSignals(false);
    m_views->setCurrentWidget(m_tree);
    m_results->clear();
    m_tree->clear();
    m_search = std::make_unique<TMemberSearch>(m_database);
}

QTreeWidget* TForm_APITree::ActiveView() const {
    // The results list also stands behind its "no matches" note (it is empty then).
    return m_views->currentWidget() == m_tree ? m_tree : m_results;
}

void TForm_APITree::ShowSearchResults(const QString& text) {
    if (m_lastPageNode && m_lastPageNode->treeWidget() == m_results)
        m_lastPageNode = nullptr;
    m_results->clear();
    if (text.trimmed().isEmpty()) {
        m_views->setCurrentWidget(m_tree);
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const MemberEntry* member : m_search->Find(text)) {
        auto* node =
            member->isInterface
                ? new TAPINode(nkInterface, member->methodId, member->name)
                : new TAPINode(member->isProperty ? nkProperty : nkMethod, member->methodId,
                               member->interfaceName + u'.' + member->name);
        node->SetImageIndex(member->imageIndex);
        items << node;
    }
    m_results->addTopLevelItems(items);
    m_noResults->setText(
        QStringLiteral("No member or interface matches \"%1\".").arg(text.trimmed()));
    m_views->setCurrentWidget(items.isEmpty() ? static_cast<QWidget*>(m_noResults) : m_results);
}

void TForm_APITree::KeepSelectionAmongSiblings() {
    const QTreeWidgetItem* current = m_tree->currentItem();
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (current && current->isSelected()) {
        bool changed = false;
        for (QTreeWidgetItem* item : selected)
            if (item->parent() != current->parent()) {
                item->setSelected(false);
                changed = true;
            }
        if (changed)
            return; // the deselection reports the selection again
    }
    // The order of selection: nodes still selected keep their place, new ones follow.
    std::vector<QTreeWidgetItem*> order;
    for (QTreeWidgetItem* item : m_selectionOrder)
        if (selected.contains(item))
            order.push_back(item);
    for (QTreeWidgetItem* item : selected)
        if (std::find(order.begin(), order.end(), item) == order.end())
            order.push_back(item);
    m_selectionOrder = std::move(order);
}

QString TForm_APITree::SelectedCaptions() const {
    QStringList captions;
    for (const QTreeWidgetItem* item : m_selectionOrder)
        captions << item->text(0);
    return captions.join(QStringLiteral("\r\n"));
}

void TForm_APITree::MenuItem_CopyClick() {
    QApplication::clipboard()->setText(SelectedCaptions());
}

void TForm_APITree::ShowContextMenu(const QPoint& at) {
    controls::PopupMenuFor(*m_popupMenu, m_tree, m_tree->viewport()->mapToGlobal(at));
}

void TForm_APITree::SettleSelection() {
    try {
        TreeView_DataChange(ActiveView()->currentItem());
    } catch (const std::exception& error) {
        ShowStandardError(error);
    }
}

void TForm_APITree::TreeView_DataChange(QTreeWidgetItem* item) {
    auto* node = static_cast<TAPINode*>(item);
    while (node && node->Kind() >= nkDetail)
        node = node->Parent();
    if (node == m_lastPageNode)
        return;
    m_lastPageNode = node;
    if (!m_webBrowser)
        return;
    m_webBrowser->clear();
    m_webBrowser->setHtml(BuildPage(m_lastPageNode));
}

void TForm_APITree::RefreshPage() {
    m_lastPageNode = nullptr;
    TreeView_DataChange(ActiveView()->currentItem());
}

void TForm_APITree::SetWebBrowser(QTextBrowser* browser) {
    m_webBrowser = browser;
    if (!browser)
        return;
    browser->clear();
    RefreshPage();
}

namespace {

QTreeWidgetItem* childByCaption(QTreeWidget* tree, QTreeWidgetItem* parent,
                                const QString& caption) {
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = parent ? parent->child(i) : tree->topLevelItem(i);
        if (child->text(0) == caption)
            return child;
    }
    return nullptr;
}

} // namespace

QTreeWidgetItem* OpenNodePath(QTreeWidget* tree, const QString& path) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& caption : path.split(u'/')) {
        QTreeWidgetItem* child = childByCaption(tree, node, caption);
        if (!child)
            throw rv::Error(QStringLiteral("EApiPath"),
                            QStringLiteral("No node \"%1\" under \"%2\"")
                                .arg(caption, node ? node->text(0) : QStringLiteral("the root")));
        node = child;
        node->setExpanded(true);
    }
    return node;
}

} // namespace rv::apitree
