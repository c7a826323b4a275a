#pragma once

// The studio services' notifications: each says only that something changed
// and asks nothing specific. Areas raise them through the Studio_Services
// methods of the same purpose; the studio window connects the panels that
// follow the change, and a program without it has no one listening.

#include <QObject>

class StudioNotifier : public QObject
{
    Q_OBJECT
signals:
    // A page was marked modified or saved: the page area's marker of unsaved
    // pages (and with it the window's modified flag) follows.
    void pageModifiedChanged();
    // A page's caption or modified mark changed: the navigation's page titles
    // (a trailing "*" on modified pages) follow.
    void pageTitlesChanged();
    // Pages came, went, were renamed or another one is shown: the
    // navigation's tree is built anew from the page area's tabs.
    void pagesChanged();
    // An interface was switched on or off: the navigation's interface
    // entries refresh their active marks.
    void interfacesChanged();
};
