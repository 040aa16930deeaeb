#include <cstddef>
#include <type_traits>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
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
		bool IsLeapYear(const int32 year)
		{
			return ((year % 4 == 0) && (year % 100 != 0)) || (year % 400 == 0);
		}

		int32 DaysInYear(const int32 year)
		{
			return IsLeapYear(year) ? 366 : 365;
		}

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

		bool IsValidDate(const Date& self)
		{
			return (1 <= self.month) && (self.month <= 12) && (1 <= self.day) &&
			       (self.day <= DaysInMonth(self.year, self.month));
		}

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
			static_assert(sizeof(T) == sizeof(int32) * ((sizeof(T) == sizeof(Date)) ? 3 : 7), "no padding");
			return HashFNV1a64(&self, sizeof(T));
		}
	}

	void BindDate(asIScriptEngine* engine)
	{
		using namespace ScriptDate;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD OBJFIRST = asCALL_CDECL_OBJFIRST;
		constexpr const char* T = "Date";

		const Row rows[] = {
		    ObjectProperty(T, "int32 year", offsetof(Date, year)),
		    ObjectProperty(T, "int32 month", offsetof(Date, month)),
		    ObjectProperty(T, "int32 day", offsetof(Date, day)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Date>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Date& in)", CopyConstructor<Date>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(int32 year, int32 month = 1, int32 day = 1)",
		              Constructor<Date, int32, int32, int32>(), OBJLAST),

		    Method(T, "bool isToday() const", asFUNCTIONPR(IsTodayMember, (const Date&), bool), OBJFIRST),
		    Method(T, "bool isLeapYear() const", asFUNCTIONPR(IsLeapYearMember, (const Date&), bool), OBJFIRST),
		    Method(T, "int32 daysInYear() const", asFUNCTIONPR(DaysInYearMember, (const Date&), int32), OBJFIRST),
		    Method(T, "int32 daysInMonth() const", asFUNCTIONPR(DaysInMonthMember, (const Date&), int32), OBJFIRST),
		    Method(T, "bool isValid() const", asFUNCTIONPR(IsValidDate, (const Date&), bool), OBJFIRST),
		    Method(T, "String format(const String& in format = \"yyyy-MM-dd\") const",
		           asFUNCTIONPR(FormatDate, (const String&, const Date&), String), OBJLAST),
		    Method(T, "int32 opCmp(const Date& in) const", asFUNCTIONPR(CompareDate, (const Date&, const Date&), int32),
		           OBJLAST),
		    Method(T, "size_t hash() const", asFUNCTIONPR(HashRecord<Date>, (const Date&), uint64), OBJFIRST),

		    Namespace("Date"),
		    GlobalFunction("Date Yesterday()", asFUNCTIONPR(Yesterday, (), Date)),
		    GlobalFunction("Date Today()", asFUNCTIONPR(Date::Today, (), Date)),
		    GlobalFunction("Date Tomorrow()", asFUNCTIONPR(Tomorrow, (), Date)),
		    GlobalFunction("bool IsLeapYear(int32)", asFUNCTIONPR(IsLeapYear, (int32), bool)),
		    GlobalFunction("int32 DaysInYear(int32)", asFUNCTIONPR(DaysInYear, (int32), int32)),
		    GlobalFunction("int32 DaysInMonth(int32 year, int32 month)",
		                   asFUNCTIONPR(DaysInMonth, (int32, int32), int32)),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 3 + 3 + 8 + 6 + 2,
		              "three fields, three constructors, eight members, six functions");
		Apply(engine, rows);
	}

	void BindDateTime(asIScriptEngine* engine)
	{
		using namespace ScriptDate;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD OBJFIRST = asCALL_CDECL_OBJFIRST;
		constexpr const char* T = "DateTime";
		static_assert(std::is_base_of_v<Date, DateTime> && (sizeof(DateTime) == sizeof(Date) + 4 * sizeof(int32)),
		              "a DateTime starts with its Date");

		const Row rows[] = {
		    ObjectProperty(T, "int32 year", asOFFSET(DateTime, year)),
		    ObjectProperty(T, "int32 month", asOFFSET(DateTime, month)),
		    ObjectProperty(T, "int32 day", asOFFSET(DateTime, day)),
		    ObjectProperty(T, "int32 hour", asOFFSET(DateTime, hour)),
		    ObjectProperty(T, "int32 minute", asOFFSET(DateTime, minute)),
		    ObjectProperty(T, "int32 second", asOFFSET(DateTime, second)),
		    ObjectProperty(T, "int32 milliseconds", asOFFSET(DateTime, milliseconds)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<DateTime>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const DateTime& in)", CopyConstructor<DateTime>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(int32 year, int32 month, int32 day, int32 _hour = 0, int32 minute = 0, int32 second = 0, "
		              "int32 milliseconds = 0)",
		              Constructor<DateTime, int32, int32, int32, int32, int32, int32, int32>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Date& in date, int32 _hour = 0, int32 minute = 0, int32 second = 0, int32 "
		              "milliseconds = 0)",
		              Constructor<DateTime, const Date&, int32, int32, int32, int32>(), OBJLAST),

		    Method(T, "bool isToday() const", asFUNCTIONPR(IsTodayMember, (const Date&), bool), OBJFIRST),
		    Method(T, "bool isLeapYear() const", asFUNCTIONPR(IsLeapYearMember, (const Date&), bool), OBJFIRST),
		    Method(T, "int32 daysInYear() const", asFUNCTIONPR(DaysInYearMember, (const Date&), int32), OBJFIRST),
		    Method(T, "int32 daysInMonth() const", asFUNCTIONPR(DaysInMonthMember, (const Date&), int32), OBJFIRST),
		    Method(T, "bool isValid() const", asFUNCTIONPR(IsValidDateTime, (const DateTime&), bool), OBJFIRST),
		    Method(T, "String format(const String& in format = \"yyyy-MM-dd HH:mm:ss\") const",
		           asFUNCTIONPR(FormatDateTime, (const String&, const DateTime&), String), OBJLAST),
		    Method(T, "int32 opCmp(const DateTime& in) const",
		           asFUNCTIONPR(CompareDateTime, (const DateTime&, const DateTime&), int32), OBJLAST),
		    Method(T, "size_t hash() const", asFUNCTIONPR(HashRecord<DateTime>, (const DateTime&), uint64), OBJFIRST),

		    Namespace("DateTime"),
		    GlobalFunction("DateTime Yesterday()", asFUNCTIONPR(DateTime::Yesterday, (), DateTime)),
		    GlobalFunction("DateTime Today()", asFUNCTIONPR(DateTime::Today, (), DateTime)),
		    GlobalFunction("DateTime Tomorrow()", asFUNCTIONPR(DateTime::Tomorrow, (), DateTime)),
		    GlobalFunction("DateTime Now()", asFUNCTIONPR(DateTime::Now, (), DateTime)),
		    GlobalFunction("DateTime NowUTC()", asFUNCTIONPR(DateTime::NowUTC, (), DateTime)),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 7 + 4 + 8 + 5 + 2,
		              "seven fields, four constructors, eight members, five functions");
		Apply(engine, rows);
	}
}
