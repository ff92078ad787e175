// The UTC clock through Qt.
#include "platform/SystemTime.h"

#include <QDateTime>

// Fills the caller's record from a single reading of the UTC clock, so date and time belong to the
// same instant even if midnight passes meanwhile.
void GetSystemTime(SYSTEMTIME* pTime) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate date = now.date();
    const QTime time = now.time();
    pTime->wYear = date.year();
    pTime->wMonth = date.month();
    pTime->wDayOfWeek = date.dayOfWeek() % 7;  // Qt counts Monday 1 to Sunday 7
    pTime->wDay = date.day();
    pTime->wHour = time.hour();
    pTime->wMinute = time.minute();
    pTime->wSecond = time.second();
    pTime->wMilliseconds = time.msec();
}
