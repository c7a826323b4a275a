// Placeholder of the welcome page until it is built: the new and open buttons only.
#include "Dev_Welcome_Main_Ui.h"

#include "Main_Window_Studio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QToolButton>

Dev_Welcome_Main_Ui::Dev_Welcome_Main_Ui(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    auto* row = new QHBoxLayout();
    auto* newButton = new QToolButton(this);
    newButton->setText(tr("  Neues Projekt"));
    newButton->setIcon(QIcon(QStringLiteral(":/icons/new.png")));
    newButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* openButton = new QToolButton(this);
    openButton->setText(tr("  Projekt öffnen"));
    openButton->setIcon(QIcon(QStringLiteral(":/icons/open.png")));
    openButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(newButton);
    row->addWidget(openButton);
    row->addStretch(1);
    grid->addLayout(row, 0, 0);
    grid->addItem(new QSpacerItem(20, 251, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    connect(newButton, &QToolButton::clicked, this, [] {
        if (mainWindowStudio())
            mainWindowStudio()->onFileNewTriggered();
    });
    connect(openButton, &QToolButton::clicked, this, [] {
        if (mainWindowStudio())
            mainWindowStudio()->onFileOpenTriggered();
    });
}

void Dev_Welcome_Main_Ui::updateRecentList() {}
