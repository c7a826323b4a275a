#pragma once
// Placeholder of the block properties' address panel until the page editor is built.

#include <QWidget>

class FB_Studio_Properties_Address : public QWidget
{
    Q_OBJECT
public:
    explicit FB_Studio_Properties_Address(QWidget* parent = nullptr);

    void onEdit_Delete();
};
