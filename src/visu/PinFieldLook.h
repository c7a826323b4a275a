#pragma once

// How a PIN row's line edit looks: a set PIN as four password characters, an
// empty one as an empty field saying "kein PIN". A masked line edit in
// password echo shows its mask's blanks as password characters too, so an
// empty field would look like a set PIN; while the field is empty and not
// being typed into it therefore shows its text plainly (four invisible
// blanks) under the placeholder. The echo is switched when the keys enter or
// leave the field and when a PIN is loaded into it, never while the user
// types: switching it then would make the line edit throw away what was
// typed.

#include <QObject>

class QEvent;
class QLineEdit;

class PinFieldLook : public QObject
{
    Q_OBJECT
public:
    // Looks after `field` for its lifetime (a child of it).
    explicit PinFieldLook(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The look of the field's current text, unless it is being typed into.
    void showContent();

    QLineEdit* m_field = nullptr; //!< the parent
};
