#pragma once

// Today's date as the value dialog reads it (the weekday of a time it
// sends). Tests set a date of their own; an invalid date gives the
// system's date back.

#include <QDate>

class TodayDate
{
public:
    static QDate today();
    static void set(const QDate& date);
};
