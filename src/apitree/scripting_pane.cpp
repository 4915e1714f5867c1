// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/scripting_pane.h"

#include "apitree/help_location.h"
#include "scripting/prompter.h"

#include <QAction>
#include <QLayout>
#include <QVBoxLayout>

namespace rv::apitree {

bool SetUpScriptingPane(TForm_APITree& pane) {
    if (!pane.OpenDatabase(HelpDatabaseLocation()))
        return false;
    pane.show();
    return true;
}

TDescriptionBrowser::TDescriptionBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TDescriptionBrowser::loadResource(int, const QUrl&) {
    return {};
}

TScriptingDescriptions::TScriptingDescriptions(TForm_APITree& pane, QWidget* panelBottom,
                                               QWidget* splitterBottom, QObject* parent)
    : QObject(parent), m_pane(pane), m_panelBottom(panelBottom), m_splitterBottom(splitterBottom),
      m_factory([](QWidget* panel) -> QTextBrowser* { return new TDescriptionBrowser(panel); }) {
    for (QWidget* widget : {panelBottom, splitterBottom})
        if (widget)
            widget->hide();
}

void TScriptingDescriptions::CreateWebBrowser() {
    if (!m_panelBottom)
        return;
    try {
        m_webBrowser = m_factory(m_panelBottom);
    } catch (const std::exception&) {
        m_webBrowser = nullptr; // reported by the action as a browser that could not be made
    }
    if (!m_webBrowser)
        return;
    if (!m_panelBottom->layout()) {
        auto* layout = new QVBoxLayout(m_panelBottom);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    m_panelBottom->layout()->addWidget(m_webBrowser);
}

void TScriptingDescriptions::Action_ViewScriptingFullExecute(QAction& action) {
    if (!m_webBrowser)
        CreateWebBrowser();
    try {
        if (m_webBrowser && action.isChecked()) {
            m_pane.SetWebBrowser(m_webBrowser);
            m_panelBottom->show();
            if (m_splitterBottom)
                m_splitterBottom->show();
        } else {
            m_pane.SetWebBrowser(nullptr);
        }
    } catch (const std::exception& error) {
        ShowStandardError(error);
    }
    if (!m_webBrowser) {
        action.setChecked(false);
        ShowWarningBox(QStringLiteral("Rivelin was not able to create the Internet Explorer Web "
                                      "Browser\ncomponent required to display the Scripting "
                                      "Object Model Descriptions."));
    }
    if (!action.isChecked())
        for (QWidget* widget : {m_panelBottom.data(), m_splitterBottom.data()})
            if (widget)
                widget->hide();
}

} // namespace rv::apitree
