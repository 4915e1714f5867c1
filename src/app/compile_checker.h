#pragma once

// Compiles the open plug-in's script while the user edits its code, and shows the first
// compile error where it is. Each edit in a watched memo restarts a short pause; when it runs
// out, the script is assembled with the memos' current texts (not yet written back into the
// plug-in), compiled without running any of it, and the error (if any) is marked in the memo
// that shows its code and described for the status bar.
//
//     auto* checker = new CompileChecker(document, this);
//     checker->Watch(Memo_ScriptGlobal, [] { return ScriptSection{ScriptPart::Global}; });
//     checker->Watch(Memo_OnExecute,
//                    [this] { return ScriptSection{ScriptPart::OnExecute, CurrentItem}; });
//     connect(checker, &CompileChecker::MessageChanged, statusLabel, &QLabel::setText);

#include "document/script_line_map.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rv::vbs {
class ScriptHost;
class ScriptModule;
} // namespace rv::vbs

namespace rv::app {

class PlugInDocument;
class ScriptMemo;

class CompileChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMilliseconds = 400;

    // The section a memo shows at the moment; nothing (or a null item) when it shows none.
    using SectionSource = std::function<std::optional<ScriptSection>()>;

    // The plug-in to check; null when none is open.
    using PlugInSource = std::function<const TSendPlugIn*()>;

    explicit CompileChecker(PlugInSource plugIn, QObject* parent = nullptr);
    // Checks the document's plug-in; when it closes, the marks and the message go with it.
    explicit CompileChecker(const PlugInDocument& document, QObject* parent = nullptr);
    ~CompileChecker() override;

    // Checks after each pause in the user's editing of the memo, whose text stands for the
    // code of its section.
    void Watch(ScriptMemo* memo, SectionSource section);

    // Checks at once (what the pause ends in).
    void CheckNow();
    // Whether a check waits for the pause to end.
    bool IsPending() const { return m_pause.isActive(); }

    // The first compile error for the status bar; empty when the script compiles.
    const QString& Message() const { return m_message; }

signals:
    void MessageChanged(const QString& message);

private:
    struct Watched {
        QPointer<ScriptMemo> memo;
        SectionSource section;
        std::optional<ScriptSection> Current() const;
    };

    void MemoReloaded();
    void ShowError(const ScriptLineMap& map);
    void SetMessage(const QString& message);
    ScriptMemo* MemoShowing(const ScriptSection& section) const;

    PlugInSource m_plugIn;
    std::vector<Watched> m_watched;
    QTimer m_pause;
    QString m_message;
    std::unique_ptr<vbs::ScriptHost> m_host;
    std::shared_ptr<vbs::ScriptModule> m_module;
};

// Where a section stands, in words: "the global script", "OnExecute of menu item #3 "Open"".
QString DescribeSection(const ScriptSection& section);

} // namespace rv::app
