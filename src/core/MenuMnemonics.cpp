/*
 * Picks a free letter for each menu text and marks it with "&", so that Qt opens or triggers the
 * entry by that key. Both assign() forms work in two passes over one level: the first gathers the
 * letters already marked, the second lets withMnemonic() mark the remaining texts and record each
 * choice in the shared `taken` set. Each sub-menu starts with an empty set, so a letter has to be
 * unique only among its siblings.
 */
#include "MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// Letters are compared in lower case, so "S" and "s" count as the same key.
QChar keyOf(QChar c)
{
    return c.toLower();
}

} // namespace

QChar MenuMnemonics::mnemonicOf(const QString& text)
{
    // Stopping one short of the end means a lone "&" as last character marks nothing.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i; // a plain "&"
            continue;
        }
        return text.at(i + 1);
    }
    return QChar();
}

QString MenuMnemonics::plainText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i; // the marked letter, or the second "&" of a plain one
        plain.append(text.at(i));
    }
    return plain;
}

QString MenuMnemonics::withMnemonic(const QString& text, QSet<QChar>* taken)
{
    // An existing mark is kept even when `taken` holds its letter; the second pass of assign()
    // relies on this, as the first has already entered it.
    const QChar own = mnemonicOf(text);
    if (!own.isNull()) {
        taken->insert(keyOf(own));
        return text;
    }
    int end = text.indexOf(QLatin1Char('\t'));
    if (end < 0)
        end = text.size();
    // Word starts first, then the other letters and digits, each in reading order.
    int chosen = -1;
    // With "s" taken, "Save as" skips its first letter and takes the next word start, giving "Save
    // &as"; only with "a" taken too does the second round reach the "v".
    for (const bool wordStartsOnly : {true, false}) {
        for (int i = 0; i < end && chosen < 0; ++i) {
            const QChar c = text.at(i);
            if (!c.isLetterOrNumber() || taken->contains(keyOf(c)))
                continue;
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            if (wordStartsOnly && !wordStart)
                continue;
            chosen = i;
        }
        if (chosen >= 0)
            break;
    }
    if (chosen < 0)
        return text;
    taken->insert(keyOf(text.at(chosen)));
    QString marked = text;
    marked.insert(chosen, QLatin1Char('&'));
    return marked;
}

void MenuMnemonics::assign(QMenu* menu)
{
    if (!menu)
        return;
    // The letters in use first, so a letter placed before stays with its entry.
    QSet<QChar> taken;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        const QChar own = mnemonicOf(action->text());
        if (!action->isSeparator() && !own.isNull())
            taken.insert(keyOf(own));
    }
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString marked = withMnemonic(action->text(), &taken);
        if (QMenu* sub = action->menu()) {
            if (marked != sub->title())
                sub->setTitle(marked);
            assign(sub);
        } else if (marked != action->text()) {
            action->setText(marked);
        }
    }
}

void MenuMnemonics::assign(QMenuBar* bar)
{
    if (!bar)
        return;
    QSet<QChar> taken;
    // Bar entries without a menu neither reserve a letter nor get one.
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions) {
        const QChar own = mnemonicOf(action->text());
        if (action->menu() && !own.isNull())
            taken.insert(keyOf(own));
    }
    for (QAction* action : actions) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        const QString marked = withMnemonic(menu->title(), &taken);
        if (marked != menu->title())
            menu->setTitle(marked);
        assign(menu);
    }
}

void MenuMnemonics::addMenuKey(QMenuBar* bar)
{
    // Call this once per window: a second F10 shortcut there would make the key ambiguous, and Qt
    // then does not emit activated.
    if (!bar || !bar->window())
        return;
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    QObject::connect(key, &QShortcut::activated, bar, [bar] {
        for (QAction* action : bar->actions()) {
            if (action->menu() && action->isVisible() && action->isEnabled()) {
                bar->setActiveAction(action);
                return;
            }
        }
    });
}
