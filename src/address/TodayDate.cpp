/*
 * Keeps one process-wide date that today() prefers over the system clock while it is valid.
 */
#include "TodayDate.h"

namespace {

QDate& fixedDate()
{
    static QDate date;
    return date;
}

} // namespace

QDate TodayDate::today()
{
    return fixedDate().isValid() ? fixedDate() : QDate::currentDate();
}

void TodayDate::set(const QDate& date)
{
    fixedDate() = date;
}
