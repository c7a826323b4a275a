#pragma once

// What the three operating-panel frames of the parameter dialog share: per
// panel element its LED flags (where the panel has LEDs) and the external
// channel it is tied to, a module of the panel's interface (EXT) and one of
// that module's channels (CH); the panel's whole parameter string is this map.
//
// EXT is stored as the position in the module list: 0 none, 1 the interface
// itself, 2 and up the interface's modules in tree order. The stored format
// knows no other reference, so moving or deleting a module under the
// interface ties a panel's elements to whatever module then holds that
// position. The list is taken from the tree when the frame is built.
//
// Per element the string carries, each as "%1;": ROT, GRÜN, INV, DIRCTRL
// (LED and switch panels only; 1 or 0), the EXT index and the CH index (-1
// for a combo without a current item). The variable generation reads an LED's
// DIRCTRL flag from field 3 + 6(n - 1), so the order is fixed.

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class Service_Setup_Korra_Param;
class Service_Setup_Korra_Param_Panel_QComboBox;

class KorraPanelFrame : public QFrame
{
    Q_OBJECT
public:
    ~KorraPanelFrame() override;

    // The panel's whole parameter string.
    QString panelText() const;
    // Loads the panel from the whole parameter string. A missing field reads
    // as 0, but a missing GRÜN as set; an EXT or CH index beyond the items
    // (or below 0) leaves no current item. Fields beyond the elements are not
    // read.
    void setPanelText(const QString& text);

    int elementCount() const { return m_kind.elements; }

public slots:
    // For one of the frame's EXT combos: below index 1 hides the element's
    // CH, otherwise refills it with the chosen module's channels and shows it.
    void onCurrentIndexChanged(Service_Setup_Korra_Param_Panel_QComboBox* combo);

protected:
    // What one panel is made of.
    struct Kind {
        int elements;               //!< LEDs, switches or potentiometers
        bool ledFlags;              //!< ROT, GRÜN, INV and DIRCTRL per element
        bool takesLastModule;       //!< whether the interface's last module is offered
        void (*fillChannels)(QComboBox* ch, int typeId); //!< CH items of a module type
    };
    // Builds the layout and the module list from `dialog`'s interface item;
    // every EXT offers the module list, every CH starts empty.
    KorraPanelFrame(Service_Setup_Korra_Param* dialog, const Kind& kind);

public:
    Service_Setup_Korra_Param* dialog = nullptr; //!< the dialog that built the frame
    QList<QCheckBox*> rotBoxes;      //!< per element; empty without LED flags
    QList<QCheckBox*> gruenBoxes;    //!< per element; empty without LED flags
    QList<QCheckBox*> invBoxes;      //!< per element; empty without LED flags
    QList<QCheckBox*> dirCtrlBoxes;  //!< per element; empty without LED flags
    QList<Service_Setup_Korra_Param_Panel_QComboBox*> extCombos; //!< per element: the module
    QList<Service_Setup_Korra_Param_Panel_QComboBox*> chCombos;  //!< per element: its channel
    QStringList moduleNames;         //!< EXT items: "", the interface's code, its modules' codes
    QList<int> moduleTypes;          //!< type id per EXT item; -1 for ""

private:
    // "" with -1, the interface with its type, then its modules in tree order.
    void fillModuleList();
    // The row labels of a block of 8 elements from `firstRow` on, and its elements.
    void addBlock(int block, int firstRow);
    // Number label at `row`, then the element's boxes and combos below it.
    void addElement(int element, int column, int row);
    // Refills CH of `element` from its EXT's module; none: no items.
    void refillChannels(int element);

    Kind m_kind; //!< the panel's make-up
};
