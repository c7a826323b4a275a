/*
 * Hands out page icons by reference from one cache keyed by resource path; program() and of() only
 * choose a path and leave the reading and keeping to cached().
 */
#include "PageIcons.h"

#include "Studio_Page_Base.h"
#include "Widget_Page.h"

#include <QHash>
#include <QIcon>
#include <QString>

namespace PageIcons {

const QIcon& cached(const char* path)
{
    static QHash<QString, QIcon> icons;
    const QString file = QString::fromLatin1(path);
    auto found = icons.find(file);
    if (found == icons.end())
        found = icons.insert(file, QIcon(file));
    return found.value();
}

const QIcon& program()
{
    return cached(":/icons/programm_main.png");
}

const QIcon& of(const Studio_Page_Base* page)
{
    if (page->pageType() == 0)
        return program();
    // A page that is no Widget_Page casts to null and gets the vertical icon, as does a
    // scalingMode other than 0.
    const auto* visu = qobject_cast<const Widget_Page*>(page);
    return cached(visu && visu->pageRecord().scalingMode == 0 ? ":/icons/page_horizontal.png"
                                                              : ":/icons/page_vertical.png");
}

} // namespace PageIcons
