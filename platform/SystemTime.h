// The system clock as the program reads it: a date and time in UTC, field by field.
#pragma once

struct SYSTEMTIME {
    int wYear = 0;
    int wMonth = 0;      // 1 to 12
    int wDayOfWeek = 0;  // 0 Sunday to 6 Saturday
    int wDay = 0;
    int wHour = 0;
    int wMinute = 0;
    int wSecond = 0;
    int wMilliseconds = 0;
};

// The current time in UTC.
void GetSystemTime(SYSTEMTIME* pTime);
