// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/plugins_control.h"

#include "document/error.h"
#include "menus/bar_items.h"
#include "scripting/plugin_scripts.h"
#include "scripting/prompter.h"
#include "vbscript/script_host.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace rv {

namespace {

constexpr int kInstalledPlugInsTimeout = 45000;

const QString kLoadFailedMessage = QStringLiteral(
    "The following \"Send To\" Plug In failed to load.\n\nPlug In File: %s\n\nError (%s) %s");

// What a submenu shows when the folder holds no plug-in that loads.
const QString kNoPlugInsText = QStringLiteral("(No plug-ins)");

QString normalizedExtension(const QString& extension) {
    return extension.isEmpty() || extension.startsWith(u'.') ? extension : u'.' + extension;
}

// The extension of a name: from its last period on; empty when it has none.
QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace

TSendPlugInsControl::TSendPlugInsControl(const TSendPlugInsControlLoadParams& params,
                                         QObject* parent)
    : QObject(parent), m_loadParams(params) {
    LoadAll(m_loadParams);
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kReloadDelayMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, &TSendPlugInsControl::Reload);
    connect(&m_notifier, &QFileSystemWatcher::directoryChanged, this,
            &TSendPlugInsControl::FolderChanged);
    connect(&m_notifier, &QFileSystemWatcher::fileChanged, this,
            &TSendPlugInsControl::FolderChanged);
    Watch();
}

TSendPlugInsControl::~TSendPlugInsControl() {
    m_notifier.disconnect(this);
    m_reloadTimer.stop();
    m_controllers.clear();
    m_scriptControl.reset();
}

void TSendPlugInsControl::SetActive(bool value) {
    if (value == m_active)
        return;
    m_active = value;
    for (const auto& controller : m_controllers)
        controller->ApplyActive();
}

void TSendPlugInsControl::LoadAll(const TSendPlugInsControlLoadParams& params,
                                  std::shared_ptr<const vbs::ParsedTexts> parsed) {
    std::vector<std::unique_ptr<TSendPlugIn>> templates;
    m_scriptControl = std::make_unique<vbs::ScriptHost>();
    if (params.ScriptUi)
        m_scriptControl->setUi(params.ScriptUi);
    m_scriptControl->setSitehWnd(params.SitehWnd);
    m_scriptControl->setLanguage(QStringLiteral("VBScript"));
    m_scriptControl->setTimeout(kInstalledPlugInsTimeout);
    m_scriptControl->reset();
    m_scriptControl->reuseParsedTexts(std::move(parsed));
    if (params.HostObject)
        m_scriptControl->addObject(params.ScriptObjectName, params.HostObject, true);
    ScanFolder(params.Folder, params.Extension, params.ShowErrors, templates);
    // Every submenu loads the same texts: each is built once.
    std::vector<QString> scriptTexts;
    scriptTexts.reserve(templates.size());
    for (const auto& plugIn : templates)
        scriptTexts.push_back(plugIn->GetScriptText());
    for (std::size_t i = 0; i < params.SubItems.size(); ++i) {
        const TSendPlugInsSubItem& entry = params.SubItems[i];
        entry.SubItem->SetEmptyText(kNoPlugInsText);
        TSendPlugInMenuParams menuParams;
        menuParams.ScriptControl = m_scriptControl.get();
        menuParams.ItemLinks = &entry.SubItem->ItemLinks();
        // Each broken plug-in is announced once, for the first submenu only.
        menuParams.ShowErrors = params.ShowErrors && i == 0;
        menuParams.InContextMenu = entry.InContextMenu;
        menuParams.OnBeforeExecute = params.OnBeforeExecute;
        m_controllers.push_back(std::make_unique<TdxSubItemController>(this, menuParams, templates,
                                                                       scriptTexts, entry.SubItem));
    }
    m_scriptControl->reuseParsedTexts(nullptr);
}

void TSendPlugInsControl::ScanFolder(const QString& folder, const QString& extension,
                                     bool showErrors,
                                     std::vector<std::unique_ptr<TSendPlugIn>>& templates) {
    const QString root = folder.endsWith(u'/') ? folder : folder + u'/';
    const QString wanted = normalizedExtension(extension);
    QStringList names;
    // Folders count too: a folder named like a plug-in fails to load and is announced.
    const QStringList entries =
        QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries)
        if (extensionOf(name).compare(wanted, Qt::CaseInsensitive) == 0)
            names << name;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    for (const QString& name : names)
        LoadPlugInFile(root + name, showErrors, templates);
}

void TSendPlugInsControl::LoadPlugInFile(const QString& path, bool showErrors,
                                         std::vector<std::unique_ptr<TSendPlugIn>>& templates) {
    auto plugIn = std::make_unique<TSendPlugIn>();
    try {
        plugIn->LoadFromFile(path);
    } catch (const rv::Error& error) {
        if (showErrors)
            ShowErrorBox(
                formatMessage(kLoadFailedMessage, {path, error.className(), error.message()}));
        return;
    }
    templates.push_back(std::move(plugIn));
}

void TSendPlugInsControl::Reload() {
    // A reload never starts inside another one, nor while a handler of the plug-ins it would
    // destroy is running (a handler's message box lets events through); it follows later.
    if (m_reloading || HandlerRunning()) {
        m_reloadTimer.start();
        return;
    }
    m_reloading = true;
    // Most plug-ins are as they were: their texts need not be parsed again.
    std::shared_ptr<const vbs::ParsedTexts> parsed =
        m_scriptControl ? m_scriptControl->parsedTexts() : nullptr;
    m_controllers.clear();
    m_scriptControl.reset();
    m_loadParams.ShowErrors = false;
    LoadAll(m_loadParams, std::move(parsed));
    Watch();
    m_reloading = false;
    if (OnReload)
        OnReload(this);
}

// Watches the folder for files created, deleted and renamed, and the plug-in files in it for
// writes, which a watch on the folder alone misses.
void TSendPlugInsControl::Watch() {
    QStringList wanted;
    const QDir folder(m_loadParams.Folder);
    if (folder.exists()) {
        wanted << folder.absolutePath();
        const QString extension = normalizedExtension(m_loadParams.Extension);
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (extensionOf(entry.fileName()).compare(extension, Qt::CaseInsensitive) == 0)
                wanted << entry.absoluteFilePath();
    }
    // Only the difference is given to the watcher, whose lists cost it a search per path: a
    // reload of an unchanged folder changes no watch. A path whose file was replaced has left
    // the watcher's lists already (it reported the change) and is watched again.
    const QStringList watchedList = m_notifier.files() + m_notifier.directories();
    const QSet<QString> watched(watchedList.cbegin(), watchedList.cend());
    const QSet<QString> wantedSet(wanted.cbegin(), wanted.cend());
    QStringList gone;
    for (const QString& path : watchedList)
        if (!wantedSet.contains(path))
            gone << path;
    QStringList added;
    for (const QString& path : wanted)
        if (!watched.contains(path))
            added << path;
    if (!gone.isEmpty())
        m_notifier.removePaths(gone);
    if (!added.isEmpty())
        m_notifier.addPaths(added);
}

void TSendPlugInsControl::FolderChanged() {
    m_reloadTimer.start();
}

} // namespace rv
