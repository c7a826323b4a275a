#pragma once

// The PIN keypad: a widget with a PIN shows it and acts only after the right
// four digits. From the fourth typed digit on the entry is compared with the
// expected code as a whole: equal accepts and hides (the entry stays
// readable), different empties the entry and locks every key but
// "Abbrechen" for three seconds, also across hiding and showing.

#include "Widget_Dialog_Input_Base.h"

#include <QRectF>
#include <QString>

#include <array>

class QTimer;

class Widget_Dialog_Input_Code : public Widget_Dialog_Input_Base
{
    Q_OBJECT
public:
    // Key codes. The delete key has no face: it is the left half of "C".
    enum Key { Key_Display = 0, Key_Delete = 1, Key_Clear = 2, Key_One = 3, Key_Nine = 11, Key_Zero = 12,
               Key_Cancel = 13 };
    static constexpr int LockMs = 3000;

    explicit Widget_Dialog_Input_Code(Widget_Base* owner);

    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void layoutPanel(int width, int height) override;

    // The single shot that ends the lock; running while locked.
    QTimer* lockTimer() const { return m_lockTimer; }

    bool locked = false;              //!< a wrong entry was typed less than LockMs ago
    QString expectedCode;             //!< set by the caller
    QRectF messageRect;               //!< where "Falsches Passwort" covers the digit keys
    std::array<QRectF, 4> digitRects; //!< the display's four digit boxes

public slots:
    // The lock is over.
    void onTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Every showing starts a new entry; the lock stays.
    void showEvent(QShowEvent* event) override;

private:
    QTimer* m_lockTimer = nullptr; //!< a child
};
