// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plugin_document.h"

#include "document/image_list.h"

#include <QUndoStack>

namespace rv::app {

PlugInDocument::PlugInDocument(PlugInHistory::Locate locate, ShowPlace showPlace, QObject* parent)
    : QObject(parent), m_showPlace(std::move(showPlace)),
      m_history([this] { return Content(); }, std::move(locate),
                [this](const QByteArray& content, const EditPlace& place) {
                    RestoreContent(content, place);
                }) {}

PlugInDocument::~PlugInDocument() = default;

void PlugInDocument::New(const ImageList& images) {
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->Images() = images;
    plugIn->Items().Add()->SetCaption(QStringLiteral("New Item"));
    plugIn->SetGlobalCode(QStringLiteral("'Enter Global Code Here"));
    SetFileName({});
    Replace(std::move(plugIn), true);
}

void PlugInDocument::Load(const QString& path) {
    // Read first: a file that cannot be read leaves the open plug-in in place.
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->LoadFromFile(path);
    Close();
    SetFileName(path);
    Replace(std::move(plugIn), true);
}

void PlugInDocument::SaveTo(const QString& path) {
    m_plugIn->SaveToFile(path, true);
    m_plugIn->MarkUnmodified();
    SetFileName(path);
    RefreshModified();
}

void PlugInDocument::Close() {
    SetFileName({});
    if (m_plugIn)
        Replace(nullptr, true);
}

void PlugInDocument::Recover(const QString& copyPath, const QString& fileName) {
    Close();
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->LoadFromFile(copyPath);
    plugIn->FilePath = fileName;
    SetFileName(fileName);
    Replace(std::move(plugIn), true);
    MarkUnsaved();
}

void PlugInDocument::MarkUnsaved() {
    if (!m_plugIn)
        return;
    m_plugIn->SavedDigest.clear();
    RefreshModified();
}

void PlugInDocument::Replace(std::unique_ptr<TSendPlugIn> plugIn, bool fresh) {
    emit aboutToReplace();
    m_plugIn = std::move(plugIn);
    if (fresh)
        ResetHistory();
    emit replaced();
    RefreshModified();
}

void PlugInDocument::SetFileName(const QString& fileName) {
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(m_fileName);
}

void PlugInDocument::RefreshModified() {
    const bool modified = m_plugIn && m_plugIn->IsModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void PlugInDocument::ResetHistory() {
    if (m_plugIn)
        m_plugIn->MarkUnmodified();
    m_history.Reset();
    RefreshModified();
}

void PlugInDocument::Record(const QString& what, const QString& mergeKey) {
    if (!m_plugIn)
        return;
    if (m_history.Record(what, mergeKey))
        emit contentChanged();
    RefreshModified();
}

void PlugInDocument::Record(const QString& what, const EditPlace& before) {
    if (!m_plugIn)
        return;
    if (m_history.Record(what, before))
        emit contentChanged();
    RefreshModified();
}

void PlugInDocument::Undo() {
    m_history.Undo();
    emit contentChanged();
    RefreshModified();
}

void PlugInDocument::Redo() {
    m_history.Redo();
    emit contentChanged();
    RefreshModified();
}

bool PlugInDocument::CanUndo() const {
    return m_plugIn && m_history.Stack().canUndo();
}

bool PlugInDocument::CanRedo() const {
    return m_plugIn && m_history.Stack().canRedo();
}

QByteArray PlugInDocument::Content() const {
    if (!m_plugIn)
        return {};
    const QString saved = m_plugIn->FileNameSaved();
    m_plugIn->SetFileNameSaved({});
    QByteArray content = m_plugIn->SaveToBytes();
    m_plugIn->SetFileNameSaved(saved);
    return content;
}

void PlugInDocument::RestoreContent(const QByteArray& content, const EditPlace& place) {
    // A fresh plug-in reads the content: properties a stream leaves out keep their defaults.
    auto restored = std::make_unique<TSendPlugIn>();
    restored->LoadFromBytes(content);
    restored->FilePath = m_plugIn->FilePath;
    restored->SavedDigest = m_plugIn->SavedDigest;
    restored->SetFileNameSaved(m_plugIn->FileNameSaved());
    Replace(std::move(restored), false);
    m_showPlace(place);
}

} // namespace rv::app
