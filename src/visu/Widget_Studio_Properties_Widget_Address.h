#pragma once
// Placeholder of the widget properties' address panel until the visualization designer is built.

#include <QWidget>

class Widget_Studio_Properties_Widget_Address : public QWidget
{
    Q_OBJECT
public:
    explicit Widget_Studio_Properties_Widget_Address(QWidget* parent = nullptr);

    void onEdit_Delete();
    void onEdit_Copy();
    void onEdit_Cut();
    void onEdit_Paste();
};
