// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor window calls to host the object model browser: the set-up of the pane in the
// shortcut panel and the view "Scripting Object Model Descriptions" in the bottom panel.
//
//   // While the window is created, after the shortcut list:
//   m_scriptingPane = new apitree::TForm_APITree(lowerHalfOfShortcutPanel);
//   if (!apitree::SetUpScriptingPane(*m_scriptingPane)) {
//       m_scriptingPane->hide(); Splitter_ShortCut->hide(); TaskHeader_Scripting->hide();
//       // the shortcut list fills the whole panel; no second attempt
//   }
//   m_descriptions = new apitree::TScriptingDescriptions(*m_scriptingPane, Panel_Bottom,
//                                                        Splitter_Bottom, this);
//   connect(Action_ViewScriptingFull, &QAction::triggered, m_descriptions,
//           [=] { m_descriptions->Action_ViewScriptingFullExecute(*Action_ViewScriptingFull); });
//
// Action_ViewScriptingFull is checkable (Qt flips the check before triggered, as AutoCheck
// does). To turn the view off from elsewhere (the shortcut panel hidden), trigger the action
// while it is checked.

#include "apitree/api_tree.h"

#include <QTextBrowser>

#include <functional>

class QAction;

namespace rv::apitree {

// Locates the help database (help_location.h), opens it in the pane and shows the pane; false
// when the open failed (the warning has been shown): the window then hides the pane, its
// splitter and its caption bar.
bool SetUpScriptingPane(TForm_APITree& pane);

// The page browser: shows the built HTML and nothing from outside. It fetches no resource (no
// file, no network; every URL answers empty) and does not follow links.
class TDescriptionBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TDescriptionBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

// The bottom panel's browser and the view action that shows it.
class TScriptingDescriptions : public QObject {
    Q_OBJECT
public:
    // Creates the browser inside the panel, or returns null when it cannot.
    using BrowserFactory = std::function<QTextBrowser*(QWidget* panel)>;

    // panelBottom holds the browser; splitterBottom (may be null) is shown and hidden with it.
    // Both start hidden.
    TScriptingDescriptions(TForm_APITree& pane, QWidget* panelBottom, QWidget* splitterBottom,
                           QObject* parent = nullptr);

    // Runs after the action flipped its check: creates the browser on first use, attaches and
    // shows it when checked, detaches and hides it when not; when no browser can be made,
    // unchecks the action and warns.
    void Action_ViewScriptingFullExecute(QAction& action);

    QTextBrowser* WebBrowser() const { return m_webBrowser; }
    // Replaces how the browser is created (tests make it fail).
    void SetBrowserFactory(BrowserFactory factory) { m_factory = std::move(factory); }

private:
    void CreateWebBrowser();

    TForm_APITree& m_pane;
    QPointer<QWidget> m_panelBottom;
    QPointer<QWidget> m_splitterBottom;
    QPointer<QTextBrowser> m_webBrowser;
    BrowserFactory m_factory;
};

} // namespace rv::apitree
