// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rivelin's object model as rivelin-host serves it (the README documents it for plug-in
// authors):
//
//   Application                 /Application
//     PlugInSettings            /Application/PlugInSettings
//     Documents (collection)    /Application/Documents
//       Document                /Application/Documents/<n>
//
// The model holds the state; the window shows it and the automation server serves it.

#include "host/automation_object.h"
#include "host/history.h"

#include <QDateTime>
#include <QList>

namespace rv::host {

// How many calls and sent texts the host keeps unless told otherwise (--history).
inline constexpr qsizetype defaultHistoryLimit = 10000;
// The longest text automation may give a document or send; a longer one is refused, so that
// no script can stall the host with a text no window could show.
inline constexpr qsizetype maxTextLength = 1024 * 1024;
// The longest document name or status text automation may set.
inline constexpr qsizetype maxNameLength = 4096;

class Documents;

class Document : public AutomationObject {
    Q_OBJECT
public:
    Document(int serial, QString name, QString text, Documents& documents);
    static const AutomationClass& automation();

    const QString& name() const { return name_; }
    void setName(const QString& name);
    const QString& text() const { return text_; }
    void setText(const QString& text); // keeps the selection inside the text
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length); // throws AutomationError when outside the text
    QString selText() const { return text_.mid(selStart_, selLength_); }
    void setSelText(const QString& text); // replaces the selection, which then covers the text
    QStringList lines() const; // the text split at line feeds; Lines is set as Text joined
    const QDateTime& modified() const { return modified_; }

    void activate();
    void close();

private:
    void touch();

    Documents& documents_;
    QString name_;
    QString text_;
    int selStart_ = 0;
    int selLength_ = 0;
    QDateTime modified_;
};

class Documents : public AutomationObject {
    Q_OBJECT
public:
    explicit Documents(AutomationObject& application);
    static const AutomationClass& automation();

    int count() const { return int(items_.size()); }
    const QList<Document*>& items() const { return items_; }
    Document* item(const QVariant& index) const; // 1-based number or name; throws AutomationError
    Document* add(const QString& name, const QString& text);
    Document* active() const { return active_; }
    void setActive(Document* document);
    void remove(Document* document);

signals:
    void listChanged();

private:
    QList<Document*> items_;
    Document* active_ = nullptr;
    int nextSerial_ = 1;
};

class PlugInSettings : public AutomationObject {
    Q_OBJECT
public:
    PlugInSettings(QString folder, AutomationObject& application);
    static const AutomationClass& automation();

    const QString& plugInsFolder() const { return folder_; }

private:
    QString folder_;
};

// What a plug-in sent through Application.Send.
struct SentItem {
    QDateTime time;
    QString destination;
    QString text;
};

class Application : public AutomationObject {
    Q_OBJECT
public:
    enum WindowState { rvWindowNormal = 0, rvWindowMinimized = 1, rvWindowMaximized = 2 };

    explicit Application(const QString& plugInsFolder,
                         qsizetype historyLimit = defaultHistoryLimit);
    static const AutomationClass& automation();
    static QStringList destinations();

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    WindowState windowState() const { return windowState_; }
    void setWindowState(int state); // throws AutomationError for an unknown state
    const QString& statusText() const { return statusText_; }
    void setStatusText(const QString& text);
    PlugInSettings& plugInSettings() { return plugInSettings_; }
    Documents& documents() { return documents_; }
    // The latest sent texts, at most historyLimit() of them.
    const History<SentItem>& sentItems() const { return sent_; }
    qsizetype historyLimit() const { return sent_.capacity(); }
    // Returns how many texts were sent so far; throws AutomationError.
    int send(const QString& destination, const QString& text);
    void quit();

signals:
    void itemSent(const rv::host::SentItem& item);
    void quitRequested();

private:
    PlugInSettings plugInSettings_;
    Documents documents_;
    bool visible_ = false;
    WindowState windowState_ = rvWindowNormal;
    QString statusText_;
    History<SentItem> sent_;
};

} // namespace rv::host
