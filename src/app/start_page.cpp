// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_page.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rv::app {

namespace {

QPushButton* actionButton(QAction* action, QWidget* parent) {
    auto* button = new QPushButton(action->icon(), action->text(), parent);
    button->setToolTip(action->toolTip());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

} // namespace

StartPage::StartPage(QAction* newPlugIn, QAction* openPlugIn, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StartPage"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    auto* title = new QLabel(QStringLiteral("No plug in is open."), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(
        new QLabel(QStringLiteral("Create a new plug in, or open a plug in file."), this));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(actionButton(newPlugIn, this));
    buttons->addWidget(actionButton(openPlugIn, this));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    m_recentLayout = new QVBoxLayout;
    m_recentLayout->setSpacing(2);
    layout->addLayout(m_recentLayout);
}

void StartPage::SetRecentFiles(const QStringList& files) {
    while (QLayoutItem* item = m_recentLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (files.isEmpty())
        return;
    m_recentLayout->addSpacing(10);
    m_recentLayout->addWidget(new QLabel(QStringLiteral("Recent files:"), this));
    for (const QString& file : files) {
        auto* button = new QPushButton(QFileInfo(file).fileName(), this);
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
        button->setToolTip(QDir::toNativeSeparators(file));
        button->setAccessibleDescription(QDir::toNativeSeparators(file));
        connect(button, &QPushButton::clicked, this, [this, file] { emit OpenRecent(file); });
        m_recentLayout->addWidget(button);
    }
}

} // namespace rv::app
