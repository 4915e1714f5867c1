// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's link to Rivelin, its host application: one connection held for the whole run.
//
//     rv::scripting::HostLink link;            // connects, starting Rivelin when needed
//     QString folder = link.plugInsFolder();   // where the installed plug-ins live
//     link.setVisible(true);                   // shows Rivelin's window
//     QObject::connect(&link, &HostLink::hostClosed, ...);   // Rivelin has ended
//     host.addObject("Rivelin", link.scriptObject(), true);  // what plug-in scripts drive
//
// Failures throw rv::Error with a text that names the cause; the editor shows it in the
// standard error box. Rivelin is rivelin-host on the D-Bus session bus (scripting/dbus_names.h).

#include "scripting/dbus_remote.h"
#include "scripting/host_link_start.h"
#include "vbscript/dispatch.h"

#include <QObject>

#include <memory>

class QDBusServiceWatcher;

namespace rv::scripting {

struct HostLinkOptions {
    QDBusConnection bus = QDBusConnection::sessionBus();
    HostStartOptions start;
};

class HostLink : public QObject {
    Q_OBJECT
public:
    // Reaches Rivelin's application object and its application interface, starting Rivelin
    // when it does not run. Throws rv::Error when there is no session bus, Rivelin cannot be
    // started, or its object does not answer.
    explicit HostLink(HostLinkOptions options = {});
    ~HostLink() override;

    // The folder of Rivelin's installed plug-ins (Application.PlugInSettings.PlugInsFolder).
    QString plugInsFolder() const;
    // Application.Visible.
    void setVisible(bool visible) const;

    // The application object for scripts: added to a script host as "Rivelin" with its
    // members global. Throws rv::Error when Rivelin does not answer.
    vbs::Ref<vbs::Dispatch> scriptObject() const;

    // True once Rivelin has ended.
    bool isClosed() const { return closed_; }
    const std::shared_ptr<DBusRemote>& remote() const { return remote_; }

signals:
    // Rivelin has ended: it announced its end, or its name vanished from the bus (it crashed
    // or was killed). Delivered once, through the event loop of the link's thread, so it
    // arrives between two user actions.
    void hostClosed();

private slots:
    void noteHostEnd();

private:
    QDBusMessage getApplicationProperty(const QString& name, const QString& action) const;

    std::shared_ptr<DBusRemote> remote_;
    std::shared_ptr<const DBusInterfaceModel> application_;
    QDBusServiceWatcher* watcher_ = nullptr;
    bool closed_ = false;
};

} // namespace rv::scripting
