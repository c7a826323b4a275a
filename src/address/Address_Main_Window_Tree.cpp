#include "Address_Main_Window_Tree.h"

Address_Main_Window_Tree::Address_Main_Window_Tree(Address_Main_Window* window, QWidget* parent)
    : QTreeWidget(parent), m_window(window)
{
    setMouseTracking(true);
}

Address_Main_Window_Tree::~Address_Main_Window_Tree()
{
    // The rows leave the index as they die, which must happen while the
    // index still exists, not in the base class's destructor.
    clear();
}
