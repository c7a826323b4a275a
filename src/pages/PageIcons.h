#pragma once

// Icons the page area and the navigation show for pages, each read from its
// file once: a tab or an entry per page, and an icon made anew from its file
// reads and scales the file again every time.

class QIcon;
class Studio_Page_Base;

namespace PageIcons {

// The icon of the resource file `path`, made at its first use.
const QIcon& cached(const char* path);
// A program page's icon.
const QIcon& program();
// A program page's icon, or a visualization page's after its scaling.
const QIcon& of(const Studio_Page_Base* page);

} // namespace PageIcons
