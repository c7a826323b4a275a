#pragma once

// The blinds widget's dialog: the height (left) and, for a venetian blind,
// the lamellas (right), each with its set value (a press opens the keypad),
// its actual value and a vertical slider; below them the up and down keys,
// the lamella keys or, for a roller blind, the stop key; "Beenden" at the
// foot. A slider writes its value once, when it is let go.

#include "Widget_Dialog_Base.h"

#include <QPointer>
#include <QRectF>

class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class Widget_Base_Slider;
class Widget_Block_Blinder;
class Widget_Dialog_Input_Value;

class Widget_Block_Blinder_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    // The keypad's tags: which set value an entry is for.
    static const char* const HeightTag;
    static const char* const LamellaTag;

    explicit Widget_Block_Blinder_Dialog(Widget_Block_Blinder* owner);

    // Grid 6 x 6 (margin 10). Without lamellas (slot 3 unlinked at the time
    // of the layout) the height slider stands alone in the middle and the
    // lamella rectangles are empty.
    void layoutPanel(int width, int height) override;

    Widget_Base_Slider* heightSlider = nullptr;  //!< 0 % at the top; a child of the dialog
    Widget_Base_Slider* lamellaSlider = nullptr; //!< 0 % at the top; a child of the dialog
    QPointer<Widget_Dialog_Input_Value> keypad;  //!< made at the first press on a set value
    QRectF heightCaption;   //!< page pixels
    QRectF heightSetRect;
    QRectF heightActualRect;
    QRectF heightSliderRect;
    QRectF lamellaSliderRect;
    QRectF lamellaCaption;
    QRectF lamellaSetRect;
    QRectF lamellaActualRect;
    QRectF upKey;
    QRectF downKey;
    QRectF lamellaUpKey;
    QRectF lamellaDownKey;
    QRectF stopKey;
    QRectF footerRect;      //!< "Beenden"

public slots:
    // A slider's report: the set value follows it; written once the slider is let go.
    void onValueChangedLamella(double value);
    void onValueChangedHeight(double value);
    // The keypad's entry, read as a whole number, for the set value its tag names.
    void onDialogInputAccept();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Each slider shows only while its set value is linked, at that set value.
    void showEvent(QShowEvent* event) override;

private:
    Widget_Block_Blinder* blinder() const;
    // The first area that holds the point acts.
    void pressAt(Widget_Block_Blinder* widget, const QPointF& at);
    void openKeypad(Widget_Block_Blinder* widget, double value, const char* tag);
    // The set value of the height (slot 2) or the lamellas (slot 3) taken
    // from a slider or the keypad; written unless the slider is still held.
    void takeSetValue(int slot, double value, bool write);
};
