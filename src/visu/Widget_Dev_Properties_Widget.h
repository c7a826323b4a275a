#pragma once

// The designer's properties panel of the visualization pages. The upper tree
// shows the current page's settings, the lower tree the shown widget: first
// the layout rows every widget has, then the parameter rows that the widget
// class builds itself in Widget_Base::buildPropertyPanel() with the builder
// below. Every edit is written at once into the records of the selected
// widgets of the shown widget's type.
//
// The parameter rows are kept while widgets of the same type follow each
// other, even across clearWidget(): the next widget of that type only
// reloads their values.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class DB_Widget_Page;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QEvent;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class Widget_Base;
class Widget_Page;
class Widget_Studio_Properties_3DFrame;
class Widget_Studio_Properties_Checkmark;
class Widget_Studio_Properties_Color;
class Widget_Studio_Properties_Combo;
class Widget_Studio_Properties_Icon;
class Widget_Studio_Properties_Text;
class Widget_Studio_Properties_Value;
class Widget_Studio_Properties_Widget_Address;

namespace Ui {
class Widget_Dev_Properties_Widget;
}

class Widget_Dev_Properties_Widget : public QWidget
{
    Q_OBJECT
public:
    // One parameter row; its editor keeps a pointer to it.
    struct ROW {
        QTreeWidgetItem* item = nullptr; //!< child of the group's item; item type = kind
        int paramIndex = -1;             //!< index into the shown widget's parameters
        int kind = 0;                    //!< Widget_Param_Kind, 3 to 10
    };

    // One group of parameter rows: a top-level item of the widget tree.
    struct GROUP {
        QTreeWidgetItem* item = nullptr;         //!< top-level item, item type 2
        std::vector<std::unique_ptr<ROW>> rows;  //!< in call order, owned
        bool expanded = true;                    //!< expanded by finishParamGroups()
    };

    explicit Widget_Dev_Properties_Widget(QWidget* parent = nullptr);
    ~Widget_Dev_Properties_Widget() override;

    // The link panel that shows the links of the shown widget; the page area
    // sets it once. Without one the links are simply not shown.
    void setLinkPanel(Widget_Studio_Properties_Widget_Address* links);

    // ---- Called by the designer and the page ----

    // Shows a widget (never null). The parameter rows are built again when
    // the type differs from the last one or `rebuild` is set, reloaded when
    // another widget of the same type follows, and left alone when the same
    // widget is shown again; the link rows and the layout rows are always
    // reloaded.
    void showWidget(Widget_Base* widget, bool rebuild);
    // No widget shown: the widget tree is hidden, the link panel emptied; the
    // parameter rows stay for the next widget of the same type.
    void clearWidget();
    // Forgets every widget, the kept parameter rows included (the pages that
    // held them are going away).
    void clear();
    // Loads the page rows from the current visualization page.
    void showPage();
    // The same, called by a visualization page as it is shown: it is the current one then.
    void showPage(Widget_Page*) { showPage(); }

    // ---- The builder, called inside Widget_Base::buildPropertyPanel() only ----

    void clearParamGroups(Widget_Base* widget);
    int addParamGroup(const QString& caption, bool expanded = true);
    // The row of the parameter with that index, its editor chosen by the
    // parameter's kind; null for a negative group, an index out of range or a
    // kind without an editor.
    QWidget* createParamEditor(int paramIndex, int group);
    Widget_Studio_Properties_Checkmark* createCheckmarkEditor(int paramIndex, int group);
    Widget_Studio_Properties_Value* createValueEditor(int paramIndex, int group);
    Widget_Studio_Properties_Combo* createComboEditor(int paramIndex, int group);
    Widget_Studio_Properties_Combo* createFormatEditor(int paramIndex, int group);
    Widget_Studio_Properties_Text* createTextEditor(int paramIndex, int group);
    Widget_Studio_Properties_Color* createColorEditor(int paramIndex, int group);
    Widget_Studio_Properties_Icon* createIconEditor(int paramIndex, int group);
    Widget_Studio_Properties_3DFrame* createFrameEditor(int paramIndex, int group);
    void finishParamGroups();
    // Reloads every parameter editor from the shown widget; nothing while
    // the panel loads or writes back.
    void refreshParamValues();

    // ---- State, for the page and for checks ----

    Widget_Base* shownWidget() const;
    const std::vector<std::unique_ptr<GROUP>>& paramGroups() const { return m_groups; }
    // The editor in column 1 of a row; null when none.
    QWidget* rowEditor(const ROW* row) const;
    QTreeWidget* pageTree() const;
    QTreeWidget* widgetTree() const;
    bool isUpdating() const { return m_updating; }

public slots:
    // ---- Parameter rows ----
    void onParamCheckmark(Widget_Studio_Properties_Checkmark* editor);
    void onParamValue(Widget_Studio_Properties_Value* editor);
    void onParamComboIndex(Widget_Studio_Properties_Combo* editor);
    void onParamComboText(Widget_Studio_Properties_Combo* editor);
    void onParamFormat(Widget_Studio_Properties_Combo* editor);
    void onParamtext(Widget_Studio_Properties_Text* editor);
    void onParamColor(Widget_Studio_Properties_Color* editor);
    void onParamIconAdd(Widget_Studio_Properties_Icon* editor);
    void onParamIconDel(Widget_Studio_Properties_Icon* editor);
    void onParamFrame(Widget_Studio_Properties_3DFrame* editor);

    // ---- Page rows (Widget_Dev_Properties_Widget_Rows.cpp) ----
    void onPageEditCaption(const QString& text);
    void onPageEditOrientation(int index);
    void onPageEditW(int w);
    void onPageEditH(int h);
    void onPageEditWHProp();
    void onPageEditColorBG();
    void onPageEditColorFR();
    void onPageEditIconAdd();
    void onPageEditIconDel();
    void onPageEditIconAlign(int index);
    void onPageEditIconZoom();
    void onPageEditIconKeepAspectRadio();

    // ---- Layout rows of the widget (Widget_Dev_Properties_Widget_Rows.cpp) ----
    void onWidgetEditTransp(int value);
    void onWidgetEditX(double x);
    void onWidgetEditY(double y);
    void onWidgetEditW(double w);
    void onWidgetEditH(double h);
    void onWidgetEditFontH(int index);
    void onWidgetEditFontV(int index);
    void onWidgetEditFontVH();
    void onWidgetEditTextOffset(int value);

protected:
    // A PIN row left (focus or Return) settles its entry: finishPinEntry().
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Four digits are stored, an emptied field clears the PIN, anything else
    // is refused: the field shows the stored PIN again and a box says why.
    void finishPinEntry(Widget_Studio_Properties_Text* editor);
    // The parameter row of `paramIndex` in `group` with its tree item; null
    // when there is no shown widget, the group does not exist or the index
    // is out of range.
    ROW* appendRow(int paramIndex, int group, int kind);
    // Deletes every group with its rows, items and editors.
    void dropParamGroups();
    // Puts the editor into column 1 of the row and fills column 0.
    void placeEditor(ROW* row, QWidget* editor, bool withCaption, bool withToolTip);
    void loadEditor(const ROW* row, QWidget* editor);
    // Every parameter editor from the shown widget, the editors' signals ignored.
    void loadParamValues();
    // The selected widgets of the shown widget's page of its type.
    QList<Widget_Base*> targetWidgets() const;
    // Writes the value text into the parameter of every target widget, then
    // marks each modified.
    void writeParam(int paramIndex, const QString& value);

    // ---- Fixed rows (Widget_Dev_Properties_Widget_Rows.cpp) ----
    // Builds the page rows and the layout rows of the widget tree (construction).
    void buildFixedRows();
    // Loads the layout rows from the widget (with the updating flag set).
    void loadFixedWidgetRows(Widget_Base* widget);
    // The page the page rows edit; null when the current tab is not a visualization page.
    Widget_Page* currentVisuPage() const;
    // Asks for one of the page's colours (a member of its record) and shows it on
    // the button; the page is applied and marked modified also when cancelled.
    void editPageColor(std::string DB_Widget_Page::*color, QPushButton* button);
    // A page side typed in: with "Proportional" the other side follows the
    // remembered ratio, otherwise the new pair is remembered; the page is applied.
    void editPageSize(QSpinBox* other, int rememberedOther, int rememberedChanged, int value);

    Ui::Widget_Dev_Properties_Widget* ui = nullptr;        //!< the form, owned
    bool m_updating = false;                              //!< the panel fills its own editors
    QPointer<Widget_Base> m_shownWidget;                  //!< null when none
    QPointer<Widget_Base> m_lastBuiltWidget;              //!< whose rows the section holds; null after clearWidget()
    int m_lastBuiltType = -1;                             //!< its type id; kept by clearWidget()
    std::vector<std::unique_ptr<GROUP>> m_groups;         //!< parameter groups, owned
    QPointer<Widget_Studio_Properties_Widget_Address> m_links; //!< the link panel, not owned

    // ---- Fixed rows: page tree ----
    QLineEdit* m_pageCaption = nullptr;          //!< "Titel"
    QComboBox* m_pageScaling = nullptr;          //!< "Skalierung"
    QSpinBox* m_pageWidth = nullptr;             //!< "Breite", 0 to 65000
    QSpinBox* m_pageHeight = nullptr;            //!< "Höhe", 0 to 65000
    QCheckBox* m_pageSizeProportional = nullptr; //!< size "Proportional"
    QPushButton* m_pageColorBG = nullptr;        //!< "Hintergrund"
    QPushButton* m_pageColorFR = nullptr;        //!< "Rahmen"
    QPushButton* m_pageIconAdd = nullptr;        //!< "Grafik" plus
    QPushButton* m_pageIconDel = nullptr;        //!< "Grafik" minus
    QComboBox* m_pageIconAlignH = nullptr;       //!< image "Horizontal"
    QComboBox* m_pageIconAlignV = nullptr;       //!< image "Vertikal"
    QCheckBox* m_pageIconZoom = nullptr;         //!< image "Zoom"
    QCheckBox* m_pageIconKeepAspect = nullptr;   //!< image "Proportional"
    int m_rememberedWidth = 0;                   //!< page width the proportional rule scales from
    int m_rememberedHeight = 0;                  //!< page height the proportional rule scales from

    // ---- Fixed rows: layout rows of the widget tree ----
    QSlider* m_widgetTransp = nullptr;           //!< "Transparenz", 0 to 100
    QDoubleSpinBox* m_widgetX = nullptr;         //!< "Position X"
    QDoubleSpinBox* m_widgetY = nullptr;         //!< "Position Y"
    QDoubleSpinBox* m_widgetW = nullptr;         //!< "Breite"
    QDoubleSpinBox* m_widgetH = nullptr;         //!< "Höhe"
    QComboBox* m_widgetFontH = nullptr;          //!< text "Horizontal"
    QComboBox* m_widgetFontV = nullptr;          //!< text "Vertikal"
    QSpinBox* m_widgetTextOffsetX = nullptr;     //!< "Korrektur X", pixels
    QSpinBox* m_widgetTextOffsetY = nullptr;     //!< "Korrektur Y", pixels
    QTreeWidgetItem* m_textLayoutItem = nullptr; //!< "Textausrichtung", hidden for widgets without text layout
};

// The widget classes adjust the editors the builder hands out (ranges, combo
// items, masks), so they get the editors' full types with the panel. Each
// editor header includes this one for ROW; the class above is complete by now.
#include "Widget_Studio_Properties_3DFrame.h"
#include "Widget_Studio_Properties_Checkmark.h"
#include "Widget_Studio_Properties_Color.h"
#include "Widget_Studio_Properties_Combo.h"
#include "Widget_Studio_Properties_Icon.h"
#include "Widget_Studio_Properties_Text.h"
#include "Widget_Studio_Properties_Value.h"
