#pragma once
// Placeholder of the widget palette until the designer's palette is built:
// an empty panel on the widget side of the page area.

#include <QWidget>

class Widget_Studio_New_Control : public QWidget
{
    Q_OBJECT
public:
    explicit Widget_Studio_New_Control(QWidget* parent = nullptr);
};
