// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks the open plug-in's code while the user edits it and marks the problems where they are.
// Each edit in a watched memo restarts a short pause; when it runs out, every handler is
// checked with the memos' current texts (not yet written back into the plug-in) against a
// context prepared from the global code. The work is done handler by handler in short slices
// between the window's events, so typing is never held up; a handler whose code is unchanged
// keeps its last result, and the context is prepared again only when the global code changes.
//
//     auto* checker = new ProblemsChecker(document, this);
//     checker->SetModel(check::ObjectModel::Load(database)); // without it: no member checks
//     checker->Watch(Memo_ScriptGlobal, [] { return ScriptSection{ScriptPart::Global}; });
//     checker->Watch(Memo_OnExecute,
//                    [this] { return ScriptSection{ScriptPart::OnExecute, CurrentItem}; });
//     connect(checker, &ProblemsChecker::ProblemsChanged, pane, ...);

#include "check/object_model.h"
#include "check/problem.h"
#include "document/script_line_map.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rv::check {
struct HandlerCheck;
class PlugInContext;
} // namespace rv::check

namespace rv::app {

class PlugInDocument;
class ScriptMemo;

class ProblemsChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMilliseconds = 400;
    // How long one slice of checking may hold the window's events back.
    static constexpr int kSliceMilliseconds = 8;

    // The section a memo shows at the moment; nothing (or a null item) when it shows none.
    using SectionSource = std::function<std::optional<ScriptSection>()>;

    // The plug-in to check; null when none is open.
    using PlugInSource = std::function<const TSendPlugIn*()>;

    explicit ProblemsChecker(PlugInSource plugIn, QObject* parent = nullptr);
    // Checks the document's plug-in: again after each recorded change, from scratch when
    // another plug-in opens; when it closes, the problems go with it.
    explicit ProblemsChecker(const PlugInDocument& document, QObject* parent = nullptr);
    ~ProblemsChecker() override;

    // The objects scripts reach, as the help database describes them; checks again.
    void SetModel(check::ObjectModel model);

    // Checks after each pause in the user's editing of the memo, whose text stands for the
    // code of its section, and marks the problems of that section in it.
    void Watch(ScriptMemo* memo, SectionSource section);

    // Checks after a pause.
    void Schedule();
    // Checks the whole plug-in at once (what the pause ends in, without the slices).
    void CheckNow();
    // Whether a check waits for the pause to end or is under way.
    bool IsPending() const { return m_pause.isActive() || m_pass.running; }

    // Every problem: the global code's, each handler's in item order, then those of the whole
    // plug-in.
    const check::Problems& Problems() const { return m_problems; }
    // How many there are, for the status bar ("1 error, 2 warnings"); empty when none.
    const QString& Message() const { return m_message; }

    // A failure met while the script ran: marked with the problems until the code of its
    // section is edited or another plug-in opens.
    void MarkFailure(const SourcePlace& place, const QString& message);

signals:
    void ProblemsChanged();
    void MessageChanged(const QString& message);

private:
    struct Failure {
        SourcePlace place;
        QString message;
    };
    struct Watched {
        QPointer<ScriptMemo> memo;
        SectionSource section;
        std::optional<ScriptSection> Current() const;
    };
    struct Cached {
        QString code;
        std::shared_ptr<const check::HandlerCheck> result;
    };
    using HandlerKey = std::pair<quintptr, int>;
    struct Pending {
        ScriptSection section;
        QString code;
    };
    // The handlers of one check, in item order, and those whose code must be checked anew.
    struct Pass {
        bool running = false;
        std::vector<HandlerKey> order;
        std::vector<Pending> todo;
        std::size_t next = 0;
    };

    void StartPass();
    void CollectHandlers(const TSendPlugInItems& items);
    void RunSlice();
    void CheckNext();
    void FinishPass();
    void StopPass();
    void Forget();
    void Publish(check::Problems problems);
    check::Problems FrameProblems(const TSendPlugIn& plugIn);
    void MarkMemo(ScriptMemo* memo, const std::optional<ScriptSection>& section) const;
    void MarkMemos() const;
    QString CodeOf(const ScriptSection& section, const QString& stored) const;
    ScriptMemo* MemoShowing(const ScriptSection& section) const;

    PlugInSource m_plugIn;
    std::vector<Watched> m_watched;
    QTimer m_pause;
    QTimer m_slice;
    Pass m_pass;
    check::ObjectModel m_model;
    std::unique_ptr<check::PlugInContext> m_context; // refers to m_model
    QString m_contextCode;
    QHash<HandlerKey, Cached> m_handlers;
    QString m_frame; // the script with every section empty, as last compiled
    check::Problems m_frameProblems;
    check::Problems m_problems;
    QString m_message;
    std::optional<Failure> m_failure;
};

} // namespace rv::app
