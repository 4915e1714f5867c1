// SPDX-License-Identifier: GPL-3.0-or-later
// What the window remembers between runs (QSettings): its geometry and docks, the splitters,
// the shortcut panel's mode, "Show Errors", the folders last used and the recent files.

#include "app/main_window.h"

#include "app/header_panel.h"
#include "app/start_page.h"
#include "menus/bar_items.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>

namespace rv::app {

namespace {

constexpr qsizetype kRecentFilesMaximum = 8;

const QString kGeometry = QStringLiteral("window/geometry");
const QString kState = QStringLiteral("window/state");
const QString kSplitters = QStringLiteral("window/splitters");
const QString kShortcutPanelHidden = QStringLiteral("window/shortcutPanelHidden");
const QString kShowErrors = QStringLiteral("test/showErrors");
const QString kPlugInFolder = QStringLiteral("folders/plugIns");
const QString kPictureFolder = QStringLiteral("folders/pictures");
const QString kRecentFiles = QStringLiteral("recentFiles");

} // namespace

QList<QSplitter*> TForm_Main::RememberedSplitters() const {
    QList<QSplitter*> splitters;
    for (QSplitter* splitter : findChildren<QSplitter*>())
        if (!splitter->objectName().isEmpty())
            splitters << splitter;
    return splitters;
}

void TForm_Main::RestoreSettings() {
    if (!m_options.rememberSettings)
        return;
    const QSettings settings;
    if (settings.contains(kGeometry))
        restoreGeometry(settings.value(kGeometry).toByteArray());
    const QVariantMap sizes = settings.value(kSplitters).toMap();
    for (QSplitter* splitter : RememberedSplitters())
        if (sizes.contains(splitter->objectName()))
            splitter->restoreState(sizes.value(splitter->objectName()).toByteArray());
    m_dockedSizes = m_folderSplitter->sizes();
    m_shortcutPanelHidden = settings.value(kShortcutPanelHidden, false).toBool();
    dxBarButton_TestShowErrors->SetDown(settings.value(kShowErrors, true).toBool());
    m_lastPlugInFolder = settings.value(kPlugInFolder).toString();
    m_pictureFolder = settings.value(kPictureFolder).toString();
    m_restoredState = settings.value(kState).toByteArray();
}

// The docks' layout is restored once the window shows, when the docks exist.
void TForm_Main::RestoreDockState() {
    if (!m_restoredState.isEmpty())
        restoreState(std::exchange(m_restoredState, {}));
}

void TForm_Main::SaveSettings() const {
    if (!m_options.rememberSettings)
        return;
    QSettings settings;
    settings.setValue(kGeometry, saveGeometry());
    settings.setValue(kState, saveState());
    QVariantMap sizes;
    for (QSplitter* splitter : RememberedSplitters())
        sizes.insert(splitter->objectName(), splitter->saveState());
    settings.setValue(kSplitters, sizes);
    settings.setValue(kShortcutPanelHidden, m_shortcutPanelHidden);
    settings.setValue(kShowErrors, dxBarButton_TestShowErrors->Down());
    settings.setValue(kPlugInFolder, m_lastPlugInFolder);
    settings.setValue(kPictureFolder, m_pictureFolder);
}

QStringList TForm_Main::RecentFiles() const {
    return m_options.rememberSettings ? QSettings().value(kRecentFiles).toStringList()
                                      : QStringList();
}

void TForm_Main::AddRecentFile(const QString& path) {
    m_lastPlugInFolder = QFileInfo(path).absolutePath();
    if (!m_options.rememberSettings)
        return;
    QStringList files = RecentFiles();
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    QSettings().setValue(kRecentFiles, files.mid(0, kRecentFilesMaximum));
}

// Files gone since are dropped from the list, and the status bar says which.
void TForm_Main::FillRecentFilesMenu() {
    Menu_RecentFiles->clear();
    QStringList kept, dropped;
    for (const QString& file : RecentFiles())
        (QFileInfo::exists(file) ? kept : dropped) << file;
    if (!dropped.isEmpty()) {
        QSettings().setValue(kRecentFiles, kept);
        QStringList names;
        for (const QString& file : dropped)
            names << QFileInfo(file).fileName();
        StatusPanel_Hint->setText(QStringLiteral("Removed from Recent Files, no longer found: %1")
                                      .arg(names.join(u", ")));
    }
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // "&1 demo.rvplg", the folder as the entry's tip.
        const QString file = kept[i];
        QAction* entry = Menu_RecentFiles->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFileInfo(file).fileName().replace(u'&', QStringLiteral("&&"))));
        entry->setStatusTip(QDir::toNativeSeparators(file));
        connect(entry, &QAction::triggered, this, [this, file] {
            if (QuerySavePlugIn())
                LoadPlugIn(file);
        });
    }
    if (kept.isEmpty())
        Menu_RecentFiles->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

void TForm_Main::ShowStartPage() {
    const bool none = PlugIn() == nullptr;
    if (none) {
        QStringList existing = RecentFiles();
        existing.removeIf([](const QString& file) { return !QFileInfo::exists(file); });
        m_startPage->SetRecentFiles(existing);
    }
    m_startPage->setVisible(none);
}

} // namespace rv::app
