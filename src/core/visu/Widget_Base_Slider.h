#pragma once

// The self-drawn slider of the slider widgets and of several block widget
// dialogs. Its position is a whole percent of the track; in the operating
// mode a left press reports the value at once, every 300 ms while the held
// knob has moved to another value (a move within one step reports nothing),
// and once more on release, and keeps the owner's page from scrolling
// meanwhile.

#include <QColor>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;
class QTimerEvent;
class SliderGeometry;
class Widget_Base;
class Widget_Page;

class Widget_Base_Slider : public QWidget
{
    Q_OBJECT
public:
    enum Orientation { Horizontal = 0, Vertical = 1 };

    // Track and knob colours from the colour scheme (roles 3 and 5).
    Widget_Base_Slider(QWidget* parent, Widget_Base* owner, int orientation);
    ~Widget_Base_Slider() override;

    // Moves the knob to the value (limited to the range) without a report.
    void setValue(double v);
    // A value that came from elsewhere (the controller): moves the knob like
    // setValue() unless the knob is held; while held the knob stays under
    // the finger.
    void takeOutsideValue(double v);
    double value() const;
    void setOrientation(int orientation);

    // Coordinate along the track of a position.
    double positionOfPercent(double p) const;
    // The whole percent under a point, 0 to 100.
    double percentAt(double x, double y) const;
    // The value of a position, on the step and within the range.
    double valueOfPercent(double p) const;

    bool inverted = false;        //!< false: 0 % at the bottom or left; true: at the top or right
    double minimum = 0;           //!< value at 0 %
    double maximum = 100;         //!< value at 100 %
    double step = 0;              //!< value step; 0 continuous
    QColor trackColour;           //!< track and knob fill
    QColor knobColour;            //!< knob outline
    int orientation = Vertical;   //!< 1 vertical, 0 horizontal
    double percent = 0;           //!< knob position, 0 to 100
    double lastEmittedValue = 0;  //!< value of the last report
    bool dragging = false;        //!< the left button is down on the slider
    Widget_Base* owner = nullptr; //!< the widget the slider serves; not owned

signals:
    void valueChanged(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SliderGeometry geometry() const;
    void lockPageScrolling();
    void unlockPageScrolling();
    void stopTimer();
    // Reports the knob's value unless it is the last one reported.
    void reportIfChanged();

    int m_timerId = -1;               //!< repeat timer while held; -1 none
    QPointer<Widget_Page> m_lockedPage; //!< the page this slider keeps from scrolling; null when none
};
