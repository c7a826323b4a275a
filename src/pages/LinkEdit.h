#pragma once

// An edit that binds block ports anew and may thereby replace wires and
// bindings: a generation, a variable dropped on a port or on the port tree,
// a renumbered variable. Plan the new bindings with bind(), show what they
// replace (changedWires, changedBindings) in a question through confirm(),
// then apply(): one undo step on the page the edit started on, in which the
// ports left alone on a replaced wire (an internal connection with no port of
// the other side any more) are unbound too, so no port is linked to nothing.
//
//     LinkEdit edit(block->page());
//     edit.bind(block, false, 0, *variable);
//     if (edit.confirm(block, tr("Variable trotzdem zuordnen?")))
//         edit.apply();

#include "DB_Address_Sub_Group.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class DB_FB_Control;
class FB_Base;
class FB_Page;
class QWidget;

class LinkEdit
{
public:
    // `page` takes the undo step; its page area's program pages are where
    // the partners of a replaced wire are looked for. Null: no undo step.
    explicit LinkEdit(FB_Page* page);

    // The port is to be bound to `variable` (its whole copy).
    void bind(FB_Base* block, bool output, int port, const DB_Address_Sub_Group& variable);
    bool isEmpty() const { return m_changes.empty(); }

    // Wires the planned bindings remove: ports of the other side that share
    // an internal connection with a port bound anew.
    int changedWires() const;
    // Bindings to another variable of the tree the planned bindings replace.
    int changedBindings() const;
    // "n Verbindung(en) und m Variablenzuordnung(en) werden ersetzt." for the question.
    static QString countText(int wires, int bindings);
    // True when nothing is replaced, or when the installer answers Ja to
    // `question` (below the counts; the safe default is Nein). A drop of a
    // variable over another one shows the new one in its place and is asked
    // about only for the wires it removes (`askForBindings` false).
    bool confirm(QWidget* parent, const QString& question, bool askForBindings = true) const;

    // Binds the planned ports and unbinds those left linked to nothing, as
    // one undo step; the pages concerned are marked modified and repainted.
    // A port that holds its planned variable already is left alone: when no
    // port changes, nothing is recorded and no page is marked.
    void apply();

    // Unbinds every port that carries one of the names when no port of the
    // other side in `pages` does; each block is recorded for undo before
    // when `recordForUndo`. The number of ports unbound.
    static int unbindLoneConnections(const QList<FB_Page*>& pages, const std::vector<std::string>& names,
                                     bool recordForUndo = true);
    // What a block's edit dropped with the ports it removed (a smaller port
    // count): the wires (ports of the other side in the page's area sharing
    // a removed port's internal connection) and the bindings to variables of
    // the tree; `names` gets the removed ports' internal connection names.
    static void droppedLinks(const DB_FB_Control& before, const DB_FB_Control& after, FB_Page* page, int* wires,
                             int* bindings, std::vector<std::string>* names);
    // Asks `question` below the counts; true on Ja (the default is Nein).
    static bool confirmCounts(QWidget* parent, int wires, int bindings, const QString& question);

    // The program pages of the page's area (every one built), or the page alone.
    static QList<FB_Page*> pagesOf(FB_Page* page);

private:
    struct Change {
        QPointer<FB_Base> block;
        bool output;
        int port;
        DB_Address_Sub_Group variable;
    };
    const DB_Address_Sub_Group* current(const Change& change) const;
    // The ports of the other side carrying the name, except those bound anew.
    int partnersOf(const std::string& name, bool output) const;

    const QList<FB_Page*>& pages() const;

    FB_Page* m_page;
    mutable QList<FB_Page*> m_pages; //!< found at the first need
    mutable bool m_pagesFound = false;
    std::vector<Change> m_changes;
};
