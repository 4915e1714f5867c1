// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/host_model.h"

#include "host/automation_server.h"
#include "scripting/dbus_names.h"

#include <limits>

namespace rv::host {

namespace bus = scripting::bus;

namespace {

QVariant object(AutomationObject* o) {
    return QVariant::fromValue(o);
}

AutomationError outOfRange(const QString& message) {
    return AutomationError(bus::errorOutOfRange, message);
}

const QString& checkedLength(const QString& text, qsizetype length, qsizetype limit,
                             const char* what) {
    if (length > limit)
        throw AutomationError(bus::errorInvalidArgument,
                              QStringLiteral("The %1 would be %2 characters long; Rivelin takes "
                                             "at most %3.")
                                  .arg(QLatin1StringView(what))
                                  .arg(length)
                                  .arg(limit));
    return text;
}

const QString& checkedText(const QString& text) {
    return checkedLength(text, text.size(), maxTextLength, "text");
}

const QString& checkedName(const QString& name) {
    return checkedLength(name, name.size(), maxNameLength, "name");
}

} // namespace

// --- Document -------------------------------------------------------------------------------

Document::Document(int serial, QString name, QString text, Documents& documents)
    : AutomationObject(documents.path() + QLatin1Char('/') + QString::number(serial), automation(),
                       &documents),
      documents_(documents), name_(std::move(name)), text_(std::move(text)),
      modified_(QDateTime::currentDateTime()) {}

const AutomationClass& Document::automation() {
    static const auto cls =
        AutomationClassOf<Document>(QStringLiteral("Document"),
                                    QStringLiteral("com.corvell.Rivelin.Document"))
            .property(
                QStringLiteral("Name"), stringType(), [](Document& d) { return d.name(); },
                [](Document& d, const QVariant& v) { d.setName(checkedName(v.toString())); })
            .property(
                QStringLiteral("Text"), stringType(), [](Document& d) { return d.text(); },
                [](Document& d, const QVariant& v) { d.setText(checkedText(v.toString())); })
            .property(
                QStringLiteral("SelStart"), longType(), [](Document& d) { return d.selStart(); },
                [](Document& d, const QVariant& v) { d.setSelection(v.toInt(), d.selLength()); })
            .property(
                QStringLiteral("SelLength"), longType(), [](Document& d) { return d.selLength(); },
                [](Document& d, const QVariant& v) { d.setSelection(d.selStart(), v.toInt()); })
            .property(
                QStringLiteral("SelText"), stringType(), [](Document& d) { return d.selText(); },
                [](Document& d, const QVariant& v) {
                    const QString text = v.toString();
                    d.setSelText(checkedLength(text, d.text().size() - d.selLength() + text.size(),
                                               maxTextLength, "text"));
                })
            .property(
                QStringLiteral("Lines"), stringArrayType(), [](Document& d) { return d.lines(); },
                [](Document& d, const QVariant& v) {
                    const QString text = v.toStringList().join(QLatin1Char('\n'));
                    d.setText(checkedText(text));
                })
            .property(QStringLiteral("Modified"), dateType(),
                      [](Document& d) { return d.modified(); })
            .method(QStringLiteral("Activate"), {}, voidType(),
                    [](Document& d, const QVariantList&) {
                        d.activate();
                        return QVariant();
                    })
            .method(QStringLiteral("Close"), {}, voidType(), [](Document& d, const QVariantList&) {
                d.close();
                return QVariant();
            });
    return cls;
}

void Document::touch() {
    modified_ = QDateTime::currentDateTime();
    emit changed();
}

void Document::setName(const QString& name) {
    name_ = name;
    touch();
    emit documents_.listChanged();
}

void Document::setText(const QString& text) {
    text_ = text;
    selStart_ = std::min(selStart_, int(text_.size()));
    selLength_ = std::min(selLength_, int(text_.size()) - selStart_);
    touch();
}

void Document::setSelection(int start, int length) {
    if (start < 0 || start > text_.size())
        throw outOfRange(QStringLiteral("SelStart must lie between 0 and %1.").arg(text_.size()));
    if (length < 0 || start + length > text_.size())
        throw outOfRange(
            QStringLiteral("SelLength must lie between 0 and %1.").arg(text_.size() - start));
    selStart_ = start;
    selLength_ = length;
    emit changed();
}

void Document::setSelText(const QString& text) {
    text_.replace(selStart_, selLength_, text);
    selLength_ = int(text.size());
    touch();
}

QStringList Document::lines() const {
    return text_.isEmpty() ? QStringList() : text_.split(QLatin1Char('\n'));
}

void Document::activate() {
    documents_.setActive(this);
}

void Document::close() {
    documents_.remove(this);
}

// --- Documents ------------------------------------------------------------------------------

Documents::Documents(AutomationObject& application)
    : AutomationObject(application.path() + QStringLiteral("/Documents"), automation(),
                       &application) {}

const AutomationClass& Documents::automation() {
    static const auto cls =
        AutomationClassOf<Documents>(QStringLiteral("Documents"),
                                     QStringLiteral("com.corvell.Rivelin.Documents"))
            .defaultMember(QStringLiteral("Item"))
            .collection()
            .property(QStringLiteral("Count"), longType(), [](Documents& c) { return c.count(); })
            .method(QStringLiteral("Item"), {{QStringLiteral("Index"), variantType()}},
                    objectType(QStringLiteral("Document")),
                    [](Documents& c, const QVariantList& a) { return object(c.item(a[0])); })
            .method(
                QStringLiteral("Add"),
                {{QStringLiteral("Name"), stringType()}, {QStringLiteral("Text"), stringType()}},
                objectType(QStringLiteral("Document")), [](Documents& c, const QVariantList& a) {
                    return object(
                        c.add(checkedName(a[0].toString()), checkedText(a[1].toString())));
                });
    return cls;
}

Document* Documents::item(const QVariant& index) const {
    if (index.metaType().id() == QMetaType::QString) {
        for (Document* d : items_)
            if (d->name().compare(index.toString(), Qt::CaseInsensitive) == 0)
                return d;
        throw outOfRange(
            QStringLiteral("There is no document named %1.").arg(describeValue(index)));
    }
    bool number = false;
    const double n = index.toDouble(&number);
    if (!number)
        throw AutomationError(bus::errorInvalidArgument,
                              QStringLiteral("A document is chosen by its number or its name."));
    // Written so that NaN fails too.
    if (!(n >= 1 && n < count() + 1))
        throw outOfRange(QStringLiteral("There is no document %1; the numbers run from 1 to %2.")
                             .arg(index.toString())
                             .arg(count()));
    return items_.at(qsizetype(n) - 1);
}

Document* Documents::add(const QString& name, const QString& text) {
    auto* d = new Document(nextSerial_++, name, text, *this);
    items_.append(d);
    active_ = d;
    emit listChanged();
    return d;
}

void Documents::setActive(Document* document) {
    active_ = document;
    emit listChanged();
}

void Documents::remove(Document* document) {
    items_.removeOne(document);
    if (active_ == document)
        active_ = items_.isEmpty() ? nullptr : items_.last();
    document->setParent(nullptr);
    document->deleteLater();
    emit listChanged();
}

// --- PlugInSettings -------------------------------------------------------------------------

PlugInSettings::PlugInSettings(QString folder, AutomationObject& application)
    : AutomationObject(application.path() + QStringLiteral("/PlugInSettings"), automation(),
                       &application),
      folder_(std::move(folder)) {}

const AutomationClass& PlugInSettings::automation() {
    static const auto cls =
        AutomationClassOf<PlugInSettings>(QStringLiteral("PlugInSettings"),
                                          QStringLiteral("com.corvell.Rivelin.PlugInSettings"))
            .property(QStringLiteral("PlugInsFolder"), stringType(),
                      [](PlugInSettings& s) { return s.plugInsFolder(); })
            .property(QStringLiteral("FileExtension"), stringType(),
                      [](PlugInSettings&) { return QStringLiteral(".rvplg"); });
    return cls;
}

// --- Application ----------------------------------------------------------------------------

Application::Application(const QString& plugInsFolder, qsizetype historyLimit)
    : AutomationObject(QString(bus::applicationPath), automation(), nullptr),
      plugInSettings_(plugInsFolder, *this), documents_(*this), sent_(historyLimit) {}

QStringList Application::destinations() {
    return {QStringLiteral("Clipboard"), QStringLiteral("Mail"), QStringLiteral("Printer"),
            QStringLiteral("Archive")};
}

const AutomationClass& Application::automation() {
    static const auto cls =
        AutomationClassOf<Application>(QStringLiteral("Application"),
                                       QString(bus::applicationInterface))
            .property(QStringLiteral("Name"), stringType(),
                      [](Application&) { return QStringLiteral("Rivelin"); })
            .property(QStringLiteral("Version"), stringType(),
                      [](Application&) { return QStringLiteral("1.0"); })
            .property(
                QStringLiteral("Visible"), booleanType(),
                [](Application& a) { return a.visible(); },
                [](Application& a, const QVariant& v) { a.setVisible(v.toBool()); })
            .property(
                QStringLiteral("WindowState"), enumType(QStringLiteral("RvWindowState")),
                [](Application& a) { return int(a.windowState()); },
                [](Application& a, const QVariant& v) { a.setWindowState(v.toInt()); })
            .property(
                QStringLiteral("StatusText"), stringType(),
                [](Application& a) { return a.statusText(); },
                [](Application& a, const QVariant& v) {
                    a.setStatusText(checkedName(v.toString()));
                })
            .property(QStringLiteral("PlugInSettings"),
                      objectType(QStringLiteral("PlugInSettings")),
                      [](Application& a) { return object(&a.plugInSettings()); })
            .property(QStringLiteral("Documents"), objectType(QStringLiteral("Documents")),
                      [](Application& a) { return object(&a.documents()); })
            .property(QStringLiteral("ActiveDocument"), objectType(QStringLiteral("Document")),
                      [](Application& a) { return object(a.documents().active()); })
            .property(QStringLiteral("Destinations"), stringArrayType(),
                      [](Application&) { return destinations(); })
            .method(QStringLiteral("Send"),
                    {{QStringLiteral("Destination"), stringType()},
                     {QStringLiteral("Text"), stringType()}},
                    longType(),
                    [](Application& a, const QVariantList& args) {
                        return a.send(args[0].toString(), checkedText(args[1].toString()));
                    })
            .method(QStringLiteral("Quit"), {}, voidType(),
                    [](Application& a, const QVariantList&) {
                        a.quit();
                        return QVariant();
                    })
            .signal(QString(bus::closingSignal));
    return cls;
}

void Application::setVisible(bool visible) {
    visible_ = visible;
    emit changed();
}

void Application::setWindowState(int state) {
    if (state < rvWindowNormal || state > rvWindowMaximized)
        throw AutomationError(bus::errorInvalidArgument,
                              QStringLiteral("WindowState %1 is unknown: 0 is rvWindowNormal, 1 "
                                             "rvWindowMinimized, 2 rvWindowMaximized.")
                                  .arg(state));
    windowState_ = WindowState(state);
    emit changed();
}

void Application::setStatusText(const QString& text) {
    statusText_ = text;
    emit changed();
}

int Application::send(const QString& destination, const QString& text) {
    const QStringList known = destinations();
    const auto it = std::find_if(known.begin(), known.end(), [&](const QString& d) {
        return d.compare(destination, Qt::CaseInsensitive) == 0;
    });
    if (it == known.end())
        throw AutomationError(
            bus::errorInvalidArgument,
            QStringLiteral("Unknown destination %1; Rivelin sends to %2.")
                .arg(describeValue(destination), known.join(QStringLiteral(", "))));
    sent_.append(SentItem{QDateTime::currentDateTime(), *it, text});
    emit itemSent(sent_.last());
    return int(std::min<qint64>(sent_.total(), std::numeric_limits<int>::max()));
}

void Application::quit() {
    emit quitRequested();
}

} // namespace rv::host
