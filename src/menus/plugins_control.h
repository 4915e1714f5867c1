// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The installed plug-ins loader: reads every plug-in file of Rivelin's plug-ins folder, loads
// all their scripts into one shared script host beside the Rivelin object, binds them to each
// given submenu, and reloads everything whenever the folder changes.

#include "menus/sub_item_controller.h"
#include "vbscript/dispatch.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace rv::vbs {
class ScriptHost;
struct ParsedTexts;
class ScriptUi;
} // namespace rv::vbs

namespace rv {

struct TSendPlugInsSubItem {
    menus::BarSubItem* SubItem = nullptr;
    bool InContextMenu = false;
};

struct TSendPlugInsControlLoadParams {
    QString Folder;
    QString Extension = QStringLiteral(".rvplg"); // with or without the period
    bool ShowErrors = false;
    QString ScriptObjectName = QStringLiteral("Rivelin");
    vbs::Ref<vbs::Dispatch> HostObject; // none: scripts see no host object
    std::vector<TSendPlugInsSubItem> SubItems;
    std::function<void(TSendPlugIn*)> OnBeforeExecute;
    // Where MsgBox and InputBox of the plug-ins' scripts show, and their owner window.
    std::shared_ptr<vbs::ScriptUi> ScriptUi;
    quintptr SitehWnd = 0;
};

class TSendPlugInsControl : public QObject {
    Q_OBJECT
public:
    // Loads everything and starts watching the folder.
    explicit TSendPlugInsControl(const TSendPlugInsControlLoadParams& params,
                                 QObject* parent = nullptr);
    ~TSendPlugInsControl() override;

    bool Active() const { return m_active; }
    void SetActive(bool value);

    // Loads every plug-in file of the folder into templates, in name order.
    void ScanFolder(const QString& folder, const QString& extension, bool showErrors,
                    std::vector<std::unique_ptr<TSendPlugIn>>& templates);
    void LoadPlugInFile(const QString& path, bool showErrors,
                        std::vector<std::unique_ptr<TSendPlugIn>>& templates);
    // Rereads everything from disk into a new script host; errors are no longer shown.
    void Reload();

    const std::vector<std::unique_ptr<TdxSubItemController>>& Controllers() const {
        return m_controllers;
    }
    vbs::ScriptHost* ScriptControl() const { return m_scriptControl.get(); }

    // Raised after each automatic reload.
    std::function<void(TSendPlugInsControl*)> OnReload;

    // Changes of the folder are gathered for this long before one reload follows the last.
    static constexpr int kReloadDelayMs = 250;

private:
    // A reload passes the texts the previous host parsed, to be reused.
    void LoadAll(const TSendPlugInsControlLoadParams& params,
                 std::shared_ptr<const vbs::ParsedTexts> parsed = nullptr);
    void Watch();
    void FolderChanged();

    TSendPlugInsControlLoadParams m_loadParams;
    bool m_active = false;
    bool m_reloading = false;
    std::unique_ptr<vbs::ScriptHost> m_scriptControl;
    std::vector<std::unique_ptr<TdxSubItemController>> m_controllers;
    QFileSystemWatcher m_notifier;
    QTimer m_reloadTimer;
};

} // namespace rv
