/*
 * Gives scripts two calendar value types whose fields they can write freely, and answers questions
 * about them without changing them. Small integer functions carry the rules for leap years and
 * month lengths; the member wrappers and the validity checks build on them. In the wrappers the
 * script's object comes last, after the call's arguments. BindDate must run before BindDateTime,
 * whose constructor declaration names Date.
 */
#include <cstddef>
#include <type_traits>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Date.hpp"
#include "zlv/String.hpp"
#include "zlv/TextCodec.hpp"

// Registers Date and DateTime: the fields, constructors, the calendar questions, formatting, ordering and hashing,
// and the functions of namespaces Date and DateTime. A DateTime begins with a Date's fields, so the members that
// only look at the calendar day serve both types.
//
// Ordering is chronological: the fields are compared one by one from the year down to the milliseconds, as signed
// numbers (== and != use the same comparison, so they stay exact).
namespace zlv::ScriptBinding
{
	namespace ScriptDate
	{
		// The Gregorian rule: 2024 passes by the first part, 1900 fails as a multiple of 100 but
		// not of 400, and 2000 passes by the second part. Only remainders of zero are tested, so
		// negative years work too.
		bool IsLeapYear(const int32 year)
		{
			return ((year % 4 == 0) && (year % 100 != 0)) || (year % 400 == 0);
		}

		int32 DaysInYear(const int32 year)
		{
			return IsLeapYear(year) ? 366 : 365;
		}

		// A month outside 1 to 12 gives 0 days, which also keeps the index inside the table.
		// February 2024 reads row 1, column 1 and gives 29; February 2023 reads row 0 and gives
		// 28.
		int32 DaysInMonth(const int32 year, const int32 month)
		{
			constexpr int32 Days[2][12] = {
			    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
			    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
			};
			if ((month < 1) || (12 < month))
			{
				return 0;
			}
			return Days[IsLeapYear(year) ? 1 : 0][month - 1];
		}

		// Stepping through the day count leaves month and year ends to FromDayCount: on 1 March
		// 2023 the result is 28 February.
		Date Yesterday()
		{
			return Date::FromDayCount(Date::Today().toDayCount() - 1);
		}

		Date Tomorrow()
		{
			return Date::FromDayCount(Date::Today().toDayCount() + 1);
		}

		// The members below read only the leading date fields, so a DateTime is passed as its Date.
		bool IsTodayMember(const Date& self)
		{
			// Read once, so that the three comparisons use the same day even if midnight passes in
			// between.
			const Date today = Date::Today();
			return (self.year == today.year) && (self.month == today.month) && (self.day == today.day);
		}

		bool IsLeapYearMember(const Date& self)
		{
			return IsLeapYear(self.year);
		}

		int32 DaysInYearMember(const Date& self)
		{
			return DaysInYear(self.year);
		}

		int32 DaysInMonthMember(const Date& self)
		{
			return DaysInMonth(self.year, self.month);
		}

		// The year is not limited. The day is measured against its own month, so 2023-02-29 fails
		// because 29 is more than 28, while 2024-02-29 passes.
		bool IsValidDate(const Date& self)
		{
			return (1 <= self.month) && (self.month <= 12) && (1 <= self.day) &&
			       (self.day <= DaysInMonth(self.year, self.month));
		}

		// The cast to unsigned folds both bounds into one comparison: an hour of -1 becomes
		// 4294967295 and fails the test against 24. A second of 60 is refused, so a leap second is
		// not valid.
		bool IsValidDateTime(const DateTime& self)
		{
			return IsValidDate(self) && (static_cast<uint32>(self.hour) < 24) &&
			       (static_cast<uint32>(self.minute) < 60) && (static_cast<uint32>(self.second) < 60) &&
			       (static_cast<uint32>(self.milliseconds) < 1000);
		}

		// The engine builds the text in a frame of its own (aligned as C++ requires), then it moves into the script's
		// return slot.
		String FormatDate(const String& pattern, const Date& self)
		{
			String text = self.format(StringView(pattern));
			return String(std::move(text));
		}

		String FormatDateTime(const String& pattern, const DateTime& self)
		{
			String text = self.format(StringView(pattern));
			return String(std::move(text));
		}

		// The first differing field decides. The values are compared and not subtracted, since the
		// difference of two int32 could overflow.
		int32 CompareFields(const int32* a, const int32* b, const size_t count)
		{
			for (size_t i = 0; i < count; ++i)
			{
				if (a[i] != b[i])
				{
					return (a[i] < b[i]) ? -1 : 1;
				}
			}
			return 0;
		}

		// The arguments come as other, then self, but self goes on the left, because opCmp must be
		// negative when the script's own object is the smaller. For self 2024-01-31 and other
		// 2024-02-01 the years tie, then 1 < 2 gives -1 and the days are not reached.
		int32 CompareDate(const Date& other, const Date& self)
		{
			const int32 a[] = {self.year, self.month, self.day};
			const int32 b[] = {other.year, other.month, other.day};
			return CompareFields(a, b, 3);
		}

		int32 CompareDateTime(const DateTime& other, const DateTime& self)
		{
			const int32 a[] = {self.year, self.month, self.day, self.hour, self.minute, self.second, self.milliseconds};
			const int32 b[] = {other.year,   other.month,  other.day,         other.hour,
			                   other.minute, other.second, other.milliseconds};
			return CompareFields(a, b, 7);
		}

		// FNV-1a of the record's bytes (the fields lie back to back, without padding).
		template <class T>
		uint64 HashRecord(const T& self)
		{
			// Padding bytes have no fixed value, so with them equal records could hash
			// differently. The size must be 12 bytes for Date and 28 for DateTime.
			static_assert(sizeof(T) == sizeof(int32) * ((sizeof(T) == sizeof(Date)) ? 3 : 7), "no padding");
			return HashFNV1a64(&self, sizeof(T));
		}
	}

	void BindDate(asIScriptEngine* engine)
	{
		using namespace ScriptDate;
		const ClassRows<Date> date{"Date"};

		const Row rows[] = {
		    date.property("int32 year", offsetof(Date, year)),
		    date.property("int32 month", offsetof(Date, month)),
		    date.property("int32 day", offsetof(Date, day)),

		    date.zeroConstructor("void f()"),
		    date.copyConstructor("void f(const Date& in)"),
		    date.constructor<int32, int32, int32>("void f(int32 year, int32 month = 1, int32 day = 1)"),

		    date.method<&IsTodayMember>("bool isToday() const"),
		    date.method<&IsLeapYearMember>("bool isLeapYear() const"),
		    date.method<&DaysInYearMember>("int32 daysInYear() const"),
		    date.method<&DaysInMonthMember>("int32 daysInMonth() const"),
		    date.method<&IsValidDate>("bool isValid() const"),
		    date.method<&FormatDate>("String format(const String& in format = \"yyyy-MM-dd\") const"),
		    date.method<&CompareDate>("int32 opCmp(const Date& in) const"),
		    date.method<&HashRecord<Date>>("size_t hash() const"),

		    Namespace("Date"),
		    Function<&Yesterday>("Date Yesterday()"),
		    Function<&Date::Today>("Date Today()"),
		    Function<&Tomorrow>("Date Tomorrow()"),
		    Function<&IsLeapYear>("bool IsLeapYear(int32)"),
		    Function<&DaysInYear>("int32 DaysInYear(int32)"),
		    Function<&DaysInMonth>("int32 DaysInMonth(int32 year, int32 month)"),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 3 + 3 + 8 + 6 + 2,
		              "three fields, three constructors, eight members, six functions");
		Apply(engine, rows);
	}

	void BindDateTime(asIScriptEngine* engine)
	{
		using namespace ScriptDate;
		const ClassRows<DateTime> dateTime{"DateTime"};
		// The calendar members registered below take a Date, so the fields of one must be part of
		// a DateTime. The size, 12 + 16 = 28 bytes, leaves room for the four time fields and
		// nothing else.
		static_assert(std::is_base_of_v<Date, DateTime> && (sizeof(DateTime) == sizeof(Date) + 4 * sizeof(int32)),
		              "a DateTime starts with its Date");

		// DateTime has data members both in itself and in its base, so it is not a standard-layout
		// type and offsetof is only conditionally supported for it; AngelScript's asOFFSET works
		// from a pointer instead.
		const Row rows[] = {
		    dateTime.property("int32 year", asOFFSET(DateTime, year)),
		    dateTime.property("int32 month", asOFFSET(DateTime, month)),
		    dateTime.property("int32 day", asOFFSET(DateTime, day)),
		    dateTime.property("int32 hour", asOFFSET(DateTime, hour)),
		    dateTime.property("int32 minute", asOFFSET(DateTime, minute)),
		    dateTime.property("int32 second", asOFFSET(DateTime, second)),
		    dateTime.property("int32 milliseconds", asOFFSET(DateTime, milliseconds)),

		    dateTime.zeroConstructor("void f()"),
		    dateTime.copyConstructor("void f(const DateTime& in)"),
		    dateTime.constructor<int32, int32, int32, int32, int32, int32, int32>(
		        "void f(int32 year, int32 month, int32 day, int32 _hour = 0, int32 minute = 0, int32 second = 0, "
		        "int32 milliseconds = 0)"),
		    dateTime.constructor<const Date&, int32, int32, int32, int32>(
		        "void f(const Date& in date, int32 _hour = 0, int32 minute = 0, int32 second = 0, int32 "
		        "milliseconds = 0)"),

		    dateTime.method<&IsTodayMember>("bool isToday() const"),
		    dateTime.method<&IsLeapYearMember>("bool isLeapYear() const"),
		    dateTime.method<&DaysInYearMember>("int32 daysInYear() const"),
		    dateTime.method<&DaysInMonthMember>("int32 daysInMonth() const"),
		    dateTime.method<&IsValidDateTime>("bool isValid() const"),
		    dateTime.method<&FormatDateTime>("String format(const String& in format = \"yyyy-MM-dd HH:mm:ss\") const"),
		    dateTime.method<&CompareDateTime>("int32 opCmp(const DateTime& in) const"),
		    dateTime.method<&HashRecord<DateTime>>("size_t hash() const"),

		    Namespace("DateTime"),
		    Function<&DateTime::Yesterday>("DateTime Yesterday()"),
		    Function<&DateTime::Today>("DateTime Today()"),
		    Function<&DateTime::Tomorrow>("DateTime Tomorrow()"),
		    Function<&DateTime::Now>("DateTime Now()"),
		    Function<&DateTime::NowUTC>("DateTime NowUTC()"),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 7 + 4 + 8 + 5 + 2,
		              "seven fields, four constructors, eight members, five functions");
		Apply(engine, rows);
	}
}
