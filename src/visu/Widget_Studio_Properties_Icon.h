#pragma once

// The editor of an image parameter row: a plus button that asks the panel to
// choose an image and a minus button that asks it to remove the image.

#include "Widget_Dev_Properties_Widget.h"

#include <QFrame>

class QPushButton;

class Widget_Studio_Properties_Icon : public QFrame
{
    Q_OBJECT
public:
    Widget_Studio_Properties_Icon(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel

signals:
    void add_clicked(Widget_Studio_Properties_Icon* editor);
    void del_clicked(Widget_Studio_Properties_Icon* editor);

private slots:
    void onAddclicked();
    void onRemoveClicked();

private:
    QPushButton* m_add = nullptr;    //!< plus
    QPushButton* m_remove = nullptr; //!< minus
};
