#pragma once

// Placeholder of the switch clock's entry editor until it is built: it shows
// an empty panel for the entry it is bound to and changes nothing.

#include "Widget_Dialog_Base.h"

#include <QPointer>

class Widget_Block_Base;
class Widget_Block_Clock;
class Widget_Block_Clock_Dialog_List;

class Widget_Block_Clock_Dialog_Detail : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Clock_Dialog_Detail(Widget_Block_Base* owner);

    // The entry of the list's working copy, by index, valid while the copy
    // keeps that revision.
    void bind(Widget_Block_Clock_Dialog_List* list, int index, int revision);

    int entryIndex = -1;
    int entryRevision = -1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<Widget_Block_Clock_Dialog_List> m_list;
};
