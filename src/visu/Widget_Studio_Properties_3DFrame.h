#pragma once

// The editor of a frame parameter row: type ("Flach" or "Angehoben"), line
// width, and by type either the flat frame's line colour and sides or the
// raised frame's colour. Unlike the other editors it reads and writes the
// frame text of its parameter itself.

#include "Widget_Dev_Properties_Widget.h"

#include <QColor>
#include <QFrame>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class Widget_Base;

class Widget_Studio_Properties_3DFrame : public QFrame
{
    Q_OBJECT
public:
    Widget_Studio_Properties_3DFrame(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    // store false: loads the editor from the widget's frame parameter (a text
    // of at most five fields loads the default frame of the widget's page);
    // store true: writes the editor's state into that parameter.
    void syncWithWidget(Widget_Base* widget, bool store);

    QComboBox* typeBox() const { return m_type; }
    QSpinBox* widthBox() const { return m_width; }
    QStackedWidget* pages() const { return m_pages; }
    QPushButton* lineColorButton() const { return m_colorFlat; }
    QPushButton* color3DButton() const { return m_color3D; }
    // Left, right, top, bottom.
    QCheckBox* sideBox(int side) const;
    QColor lineColor() const { return m_lineColor; }
    QColor color3D() const { return m_color3DValue; }

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel

signals:
    void changed(Widget_Studio_Properties_3DFrame* editor);

public slots:
    void onChanged(int value);
    void onClicked();
    void onColorFlatClicked();
    void onColor3DClicked();

private:
    // Asks for a colour starting at `colour`; false when cancelled.
    bool chooseColor(QColor& colour);
    void showColors();

    QComboBox* m_type = nullptr;          //!< "Flach" 0, "Angehoben" 1
    QSpinBox* m_width = nullptr;          //!< line width
    QStackedWidget* m_pages = nullptr;    //!< 0 flat, 1 raised
    QPushButton* m_colorFlat = nullptr;   //!< line colour
    QPushButton* m_color3D = nullptr;     //!< raised frame colour
    QCheckBox* m_left = nullptr;
    QCheckBox* m_right = nullptr;
    QCheckBox* m_top = nullptr;
    QCheckBox* m_bottom = nullptr;
    QColor m_lineColor;                   //!< flat frame's line colour
    QColor m_color3DValue;                //!< raised frame's colour
    int m_otherType = -1;                 //!< a stored type the box does not offer, kept until changed; -1 none
    bool m_updating = false;              //!< the editor fills its own controls
};
