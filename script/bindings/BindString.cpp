/*
 * The wrappers check every length and position that could fail before they touch the text. A
 * growth past the limit or a position outside the text raises a script exception, after which the
 * wrapper still has to return normally, so it leaves the object unchanged and hands back the
 * object, an empty String or a scratch character. Each wrapper takes the script's arguments first
 * and the object last. The table at the end pairs the wrappers with their script declarations, and
 * Apply hands it to the engine.
 */
#include "script/bindings/Bindings.hpp"
#include <fmt/format.h>
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/StringFactory.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/String.hpp"

// String: the engine's UTF-32 text, the type of every script literal.
//
// A String in a script's frame may sit at a 4-byte step (cmake/ZelvoScriptSources.cmake): the wrappers work on it
// through the standard string's own members, compiled here, rather than through the engine's out-of-line ones.
namespace zlv::ScriptBinding
{
	namespace
	{
		constexpr const char* OutOfRange = "Out of range";

		// The longest String a script can grow, in characters (256 MiB of UTF-32): far more than any text a script
		// builds, and a runaway `s += s` or a giant resize becomes a script exception before the allocation instead
		// of taking the machine's memory. Arrays have a cap of the same kind.
		constexpr size_t MaxLength = size_t{1} << 26;

		// Whether a String may grow from `length` by `added` characters; raises the script exception otherwise.
		bool FitsLength(const size_t length, const size_t added)
		{
			// Testing added first keeps the subtraction from wrapping below zero, and subtracting
			// avoids a sum that could overflow. With the limit at 67108864, a length of 67108860
			// may grow by 4 but not by 5.
			if ((added <= MaxLength) && (length <= (MaxLength - added)))
			{
				return true;
			}
			const std::string text = fmt::format("Too large string size ({} characters; the limit is {})",
			                                     static_cast<uint64>(length) + static_cast<uint64>(added), MaxLength);
			RaiseScriptException(text.c_str());
			return false;
		}

		// What a reference-returning wrapper returns after raising: the engine discards it.
		char32& Discarded()
		{
			// One slot per thread, so scripts on different threads don't share it. It is zeroed on
			// every call, so that a value written through an earlier reference is never read back.
			thread_local char32 scratch = 0;
			scratch = 0;
			return scratch;
		}

		// Turns the "not found" value npos into -1 for scripts. Positions below MaxLength fit an
		// int32 with room to spare.
		int32 ToScriptIndex(const size_t index) noexcept
		{
			return (index == String::npos) ? -1 : static_cast<int32>(index);
		}

		// A negative start, the default of the backward searches, becomes npos, which makes them
		// begin at the last character.
		size_t FromScriptStart(const int32 start) noexcept
		{
			return (start < 0) ? String::npos : static_cast<size_t>(start);
		}

		// When the sum would pass the limit the text stays as it was, and the object is still
		// returned because the declaration promises a reference. Appending a String to itself
		// works, since the standard append allows it.
		String& String_opAddAssign(const String& other, String* self)
		{
			if (FitsLength(self->size(), other.size()))
			{
				self->append(other);
			}
			return *self;
		}

		bool String_opEquals(const String& other, const String& self)
		{
			return (self == other);
		}

		// Orders by the numeric value of the first differing character, with no locale or case
		// rules; if one text is a prefix of the other, the shorter comes first. "ab" against "abc"
		// matches over 2 characters, then 2 < 3 gives -1, while "b" against "abc" gives 1 at the
		// first character.
		int32 String_opCmp(const String& other, const String& self)
		{
			const size_t common = std::min(self.size(), other.size());
			for (size_t i = 0; i < common; ++i)
			{
				const auto a = static_cast<uint32>(self[i]);
				const auto b = static_cast<uint32>(other[i]);
				if (a != b)
				{
					return (a < b) ? -1 : 1;
				}
			}
			if (self.size() == other.size())
			{
				return 0;
			}
			return (self.size() < other.size()) ? -1 : 1;
		}

		String String_opAdd(const String& other, const String& self)
		{
			String result;
			if (!FitsLength(self.size(), other.size()))
			{
				return result;
			}
			// Reserving the full length up front spares the second append a reallocation.
			result.reserve(self.size() + other.size());
			result.append(self).append(other);
			return result;
		}

		// An index equal to the size is refused too, although the standard operator would give the
		// terminator there. A negative script index arrives as a large unsigned value and fails
		// the same test. The reference points into the string's buffer, so it holds only until the
		// text is changed.
		char32& String_opIndex(const uint32 index, String* self)
		{
			if (self->size() <= index)
			{
				RaiseScriptException(OutOfRange);
				return Discarded();
			}
			return (*self)[index];
		}

		uint32 String_size(const String* self)
		{
			return static_cast<uint32>(self->size());
		}

		void String_resize(const uint32 length, String* self)
		{
			// Shrinking skips the limit, so it can't be refused. Growth is measured from 0 because
			// length is the whole new size, not an addition.
			if ((length <= self->size()) || FitsLength(0, length))
			{
				self->resize(length, U'\0');
			}
		}

		bool String_empty(const String* self)
		{
			return self->empty();
		}

		// Appends the character with this code, not its digits: `s << 65` adds "A". Returning the
		// object lets calls be chained.
		String& String_opShl(const uint32 ch, String* self)
		{
			if (FitsLength(self->size(), 1))
			{
				self->push_back(static_cast<char32>(ch));
			}
			return *self;
		}

		// Every existing character moves up by one, so the cost grows with the length of the text.
		void String_push_front(const uint32 ch, String* self)
		{
			if (FitsLength(self->size(), 1))
			{
				self->insert(self->begin(), static_cast<char32>(ch));
			}
		}

		void String_push_back(const uint32 ch, String* self)
		{
			if (FitsLength(self->size(), 1))
			{
				self->push_back(static_cast<char32>(ch));
			}
		}

		void String_pop_front(String* self)
		{
			if (!self->empty())
			{
				self->erase(0, 1);
			}
		}

		void String_pop_front_N(const uint64 count, String* self)
		{
			self->erase(0, static_cast<size_t>(std::min<uint64>(count, self->size())));
		}

		// Does nothing on an empty text; the standard pop_back is undefined there.
		void String_pop_back(String* self)
		{
			if (!self->empty())
			{
				self->pop_back();
			}
		}

		// The count is clamped to the size first. Otherwise removing 10 from a text of 3 would
		// wrap the subtraction round to a huge length; clamped, it leaves an empty text.
		void String_pop_back_N(const uint64 count, String* self)
		{
			self->resize(self->size() - static_cast<size_t>(std::min<uint64>(count, self->size())));
		}

		// An empty string has no first or last character: raised like an index past the end.
		char32& String_front(String* self)
		{
			if (self->empty())
			{
				RaiseScriptException(OutOfRange);
				return Discarded();
			}
			return self->front();
		}

		char32& String_back(String* self)
		{
			if (self->empty())
			{
				RaiseScriptException(OutOfRange);
				return Discarded();
			}
			return self->back();
		}

		String String_substr(const uint32 start, const int32 count, const String* self)
		{
			// A start at or past the end gives an empty text instead of the standard substr's
			// exception or a script error.
			if ((self->size() <= start) || (count == 0))
			{
				return String{};
			}
			// A negative count means "to the end", and a count that runs past the end is cut
			// there: "abcdef" with start 2 and count 3 gives "cde", with count -1 "cdef".
			const size_t length = (count < 0) ? String::npos : static_cast<size_t>(count);
			return String{self->std::u32string::substr(start, length)};
		}

		// A position past the end is a script error here, not a native exception.
		void String_insert(const uint32 pos, const String& other, String* self)
		{
			// A position equal to the size passes and appends. This test precedes the length
			// check, so a bad position is reported as such even if the text would not fit either.
			if (self->size() < pos)
			{
				RaiseScriptException(OutOfRange);
				return;
			}
			if (FitsLength(self->size(), other.size()))
			{
				self->insert(pos, other);
			}
		}

		void String_erase(const uint32 pos, const int32 count, String* self)
		{
			if (self->size() < pos)
			{
				RaiseScriptException(OutOfRange);
				return;
			}
			// Erasing at the very end removes nothing, and a count beyond the remaining characters
			// stops at the end.
			self->erase(pos, (count < 0) ? String::npos : static_cast<size_t>(count));
		}

		int32 String_indexOf(const String& s, const uint32 start, const String* self)
		{
			return ToScriptIndex(self->find(StringView{s}, start));
		}

		// The start is the highest position at which a match may begin, not where it must end: in
		// "abcabc", "abc" is found at 3 from -1 and at 0 from 2.
		int32 String_lastIndexOf(const String& s, const int32 start, const String* self)
		{
			return ToScriptIndex(self->rfind(StringView{s}, FromScriptStart(start)));
		}

		int32 String_indexOfAny(const String& set, const uint32 start, const String* self)
		{
			return ToScriptIndex(self->find_first_of(StringView{set}, start));
		}

		// Gives the first character outside the set, or -1 when there is none: "  x" with a set of
		// one space gives 2.
		int32 String_indexNotOfAny(const String& set, const uint32 start, const String* self)
		{
			return ToScriptIndex(self->find_first_not_of(StringView{set}, start));
		}

		int32 String_lastIndexOfAny(const String& set, const int32 start, const String* self)
		{
			return ToScriptIndex(self->find_last_of(StringView{set}, FromScriptStart(start)));
		}

		int32 String_lastIndexNotOfAny(const String& set, const int32 start, const String* self)
		{
			return ToScriptIndex(self->find_last_not_of(StringView{set}, FromScriptStart(start)));
		}
	}

	void BindString(asIScriptEngine* engine)
	{
		const ClassRows<String> string{"String"};
		// The rows for the mutable and the const form of opIndex, front and back share one
		// wrapper; only the const in the script declaration keeps a script from writing through
		// the result. The cast on operator= selects one overload by its signature.
		const Row rows[] = {
		    StringFactory(string.name(), &GetStringFactory()),
		    string.constructor<>("void f()"),
		    string.copyConstructor("void f(const String &in)"),
		    string.destructor("void f()"),
		    string.method<String& (String::*)(const String&), &String::operator=>("String &opAssign(const String &in)"),
		    string.method<&String_opAddAssign>("String &opAddAssign(const String &in)"),
		    string.method<&String_opEquals>("bool opEquals(const String &in) const"),
		    string.method<&String_opCmp>("int opCmp(const String &in) const"),
		    string.method<&String_opAdd>("String opAdd(const String &in) const"),
		    string.method<&String_opIndex>("char32 &opIndex(uint)"),
		    string.method<&String_opIndex>("const char32 &opIndex(uint) const"),
		    string.method<&String_size>("uint size() const"),
		    string.method<&String_size>("uint length() const"),
		    string.method<&String_resize>("void resize(uint)"),
		    string.method<&String_empty>("bool empty() const"),
		    string.method<&String_empty>("bool isEmpty() const"),
		    string.method<&String_opShl>("String& opShl(uint ch)"),
		    string.method<&String_push_front>("void push_front(uint ch)"),
		    string.method<&String_push_back>("void push_back(uint ch)"),
		    string.method<&String_pop_front>("void pop_front()"),
		    string.method<&String_pop_front_N>("void pop_front_N(size_t)"),
		    string.method<&String_pop_back>("void pop_back()"),
		    string.method<&String_pop_back_N>("void pop_back_N(size_t)"),
		    string.method<&String_front>("char32& front()"),
		    string.method<&String_front>("const char32& front() const"),
		    string.method<&String_back>("char32& back()"),
		    string.method<&String_back>("const char32& back() const"),
		    string.method<&String_substr>("String substr(uint start = 0, int count = -1) const"),
		    string.method<&String_insert>("void insert(uint pos, const String &in other)"),
		    string.method<&String_erase>("void erase(uint pos, int count = -1)"),
		    string.method<&String_indexOf>("int indexOf(const String &in, uint start = 0) const"),
		    string.method<&String_lastIndexOf>("int lastIndexOf(const String &in, int start = -1) const"),
		    string.method<&String_indexOfAny>("int indexOfAny(const String &in, uint start = 0) const"),
		    string.method<&String_indexNotOfAny>("int indexNotOfAny(const String &in, uint start = 0) const"),
		    string.method<&String_lastIndexOfAny>("int lastIndexOfAny(const String &in, int start = -1) const"),
		    string.method<&String_lastIndexNotOfAny>("int lastIndexNotOfAny(const String &in, int start = -1) const"),
		};
		Apply(engine, rows);
	}
}
