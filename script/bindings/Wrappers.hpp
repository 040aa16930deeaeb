#pragma once
// The wrapper families every value type needs, written once: plain C++ functions that take the object (or the
// script's memory) last, as the row builder binds them (ClassRows.hpp):
//
//   vec.zeroConstructor("void f()"),                          // ZeroConstruct<Vec2>
//   vec.equals("bool opEquals(const Vec2& in) const"),        // Equals<Vec2>
//   vec.method<&MulReversed<Vec2, double>>("Vec2 opMul_r(double) const"),
//
// Members run on aligned copies are in AlignedCall.hpp.
#include <cstring>
#include <limits>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/Array.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::ScriptBinding
{
	// Raises a script exception with this text on the running script (catchable); without a running script nothing
	// happens and the wrapper just returns its zero value.
	void RaiseScriptException(const char* text);

	template <class T>
	void Destruct(T* self)
	{
		self->~T();
	}

	template <class T>
	T& Assign(const T& other, T* self)
	{
		*self = other;
		return *self;
	}

	template <class T>
	bool Equals(const T& other, const T* self)
	{
		return (*self == other);
	}

	// Construction from arguments: T(args...).
	template <class T, class... Args>
	struct Construct
	{
		static void Call(Args... args, void* memory)
		{
			new (memory) T(args...);
		}
	};

	template <class T, class... Args>
	[[nodiscard]] EntryPoint ConstructEntry()
	{
		using Entry = Construct<T, Args...>;
		return EntryPointOf(reinterpret_cast<void (*)()>(static_cast<void (*)(Args..., void*)>(&Entry::Call)));
	}

	template <class T, class... Args>
	[[nodiscard]] asSFuncPtr Constructor()
	{
		return LibraryPointer(ConstructEntry<T, Args...>());
	}

	// ---- Plain values --------------------------------------------------------------------------------------------

	// "void f()" of a plain value: every byte zero, so that `Vec2 v;` never reads what the memory held before.
	template <class T>
	void ZeroConstruct(void* memory)
	{
		static_assert(std::is_trivially_copyable_v<T>, "zero filling is for bytewise-copyable data");
		std::memset(memory, 0, sizeof(T));
	}

	// A list constructor for a fixed pattern of scalars, "{int32, int32}" or "{double, double, double}": the values
	// lie back to back in the buffer, value i becomes the i-th constructor argument. The buffer is read with memcpy,
	// so its alignment does not matter.
	template <class T, class... Values>
	struct FieldList
	{
		static void Call(const void* list, void* memory)
		{
			const auto* bytes = static_cast<const unsigned char*>(list);
			size_t offset = 0;
			auto next = [&]<class V>(V*) {
				V value;
				std::memcpy(&value, bytes + offset, sizeof(V));
				offset += sizeof(V);
				return value;
			};
			// A braced list evaluates left to right.
			new (memory) T{next(static_cast<Values*>(nullptr))...};
		}
	};

	// The elements of a "{repeat E}" list buffer: a 32-bit count, then the elements packed from byte 4 on (unaligned
	// when E needs 8-byte alignment), copied out with memcpy.
	template <class E>
	[[nodiscard]] Array<E> RepeatListElements(const void* list)
	{
		static_assert(std::is_trivially_copyable_v<E>, "list elements are copied bytewise");
		const auto* bytes = static_cast<const unsigned char*>(list);
		uint32 count = 0;
		std::memcpy(&count, bytes, sizeof(count));
		Array<E> elements(count);
		if (count != 0)
		{
			std::memcpy(static_cast<void*>(elements.data()), bytes + sizeof(count), sizeof(E) * count);
		}
		return elements;
	}

	// ---- Operators -------------------------------------------------------------------------------------------------

	// `s * v` with the scalar on the left ("Vec2 opMul_r(double) const"): the object's own operator with the
	// scalar on the right, so both spellings give the same bits.
	template <class T, class S>
	auto MulReversed(const S s, const T* self) -> decltype(*self * s)
	{
		return (*self * s);
	}

	// A binary operator given as a function object, the object on the left: `Op{}(*self, other)`. For rows that need
	// a checked version of the engine operator (integer division).
	template <class T, class Other, class Op>
	auto BinaryOperator(const Other other, const T* self) -> decltype(Op{}(*self, other))
	{
		return Op{}(*self, other);
	}

	// The compound form of a binary operator: *self = Op{}(*self, other), returning the object.
	template <class T, class Other, class Op>
	T& CompoundOperator(const Other other, T* self)
	{
		*self = Op{}(*self, other);
		return *self;
	}

	// 32-bit integer division as the script language's own: a zero divisor raises "Divide by zero" and
	// -2147483648 / -1 raises "Overflow in integer division" (each with a 0 quotient), instead of a hardware trap.
	[[nodiscard]] inline int32 CheckedDivide(const int32 a, const int32 b)
	{
		if (b == 0)
		{
			RaiseScriptException("Divide by zero");
			return 0;
		}
		if ((b == -1) && (a == std::numeric_limits<int32>::min()))
		{
			RaiseScriptException("Overflow in integer division");
			return 0;
		}
		return (a / b);
	}

	// ---- Hash ------------------------------------------------------------------------------------------------------

	// The 64-bit FNV-1a hash of a value made only of `Scalar` fields, with every zero field hashed as +0: values that
	// compare equal (0 and -0) hash equally.
	template <class T, class Scalar>
	uint64 HashZeroAsPositive(const T* self)
	{
		static_assert(std::is_floating_point_v<Scalar> && (sizeof(T) % sizeof(Scalar) == 0));
		constexpr size_t Count = sizeof(T) / sizeof(Scalar);
		Scalar fields[Count];
		std::memcpy(fields, self, sizeof(T));
		for (Scalar& field : fields)
		{
			if (field == Scalar{0})
			{
				field = Scalar{0};
			}
		}
		return HashFNV1a64(fields, sizeof(fields));
	}
}
