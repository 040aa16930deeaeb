#pragma once
// The wrapper families every value type needs, written once. Each maker returns the entry for a row, typed with
// asFUNCTIONPR so that the registered signature is the wrapper's exact one:
//
//   Behaviour("Vec2", asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<Vec2>(), asCALL_CDECL_OBJLAST),
//   Behaviour("Vec2", asBEHAVE_CONSTRUCT, "void f(double, double)", Constructor<Vec2, double, double>(),
//             asCALL_CDECL_OBJLAST),
//   Behaviour("Vec2", asBEHAVE_LIST_CONSTRUCT, "void f(const double& in) {double, double}", ListConstructor<Vec2>(),
//             asCALL_CDECL_OBJLAST),
//   Method("Vec2", "bool opEquals(const Vec2& in) const", EqualsMethod<Vec2>(), asCALL_CDECL_OBJLAST),
//
// Members run on aligned copies (AlignedMethod, AlignedSignatureMethod) are in AlignedCall.hpp.
// All of them take the object last (asCALL_CDECL_OBJLAST).
#include <cstring>
#include <limits>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/GenericReturn.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/Array.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::ScriptBinding
{
	// Raises a script exception with this text on the running script (catchable); without a running script nothing
	// happens and the wrapper just returns its zero value.
	void RaiseScriptException(const char* text);

	template <class T>
	void DefaultConstruct(void* memory)
	{
		new (memory) T();
	}

	template <class T>
	void CopyConstruct(const T& other, void* memory)
	{
		new (memory) T(other);
	}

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

	// A list constructor whose pattern lists T's members in order ("{double, double}" for Vec2): the script engine
	// hands over the values packed as T holds them, so the bytes are T's.
	template <class T>
	void ListConstruct(const void* list, void* memory)
	{
		static_assert(std::is_trivially_copyable_v<T>, "a list constructor by copy needs bytewise-copyable data");
		new (memory) T();
		std::memcpy(memory, list, sizeof(T));
	}

	template <class T>
	[[nodiscard]] asSFuncPtr DefaultConstructor()
	{
		return asFUNCTIONPR(DefaultConstruct<T>, (void*), void);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr CopyConstructor()
	{
		return asFUNCTIONPR(CopyConstruct<T>, (const T&, void*), void);
	}

	template <class T, class... Args>
	[[nodiscard]] asSFuncPtr Constructor()
	{
		using Entry = Construct<T, Args...>;
		return asFUNCTIONPR(Entry::Call, (Args..., void*), void);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr Destructor()
	{
		return asFUNCTIONPR(Destruct<T>, (T*), void);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr AssignMethod()
	{
		return asFUNCTIONPR(Assign<T>, (const T&, T*), T&);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr EqualsMethod()
	{
		return asFUNCTIONPR(Equals<T>, (const T&, const T*), bool);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr ListConstructor()
	{
		return asFUNCTIONPR(ListConstruct<T>, (const void*, void*), void);
	}

	// ---- Plain values --------------------------------------------------------------------------------------------

	// "void f()" of a plain value: every byte zero, so that `Vec2 v;` never reads what the memory held before.
	template <class T>
	void ZeroConstruct(void* memory)
	{
		static_assert(std::is_trivially_copyable_v<T>, "zero filling is for bytewise-copyable data");
		std::memset(memory, 0, sizeof(T));
	}

	template <class T>
	[[nodiscard]] asSFuncPtr ZeroConstructor()
	{
		return asFUNCTIONPR(ZeroConstruct<T>, (void*), void);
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

	template <class T, class... Values>
	[[nodiscard]] asSFuncPtr FieldListConstructor()
	{
		using Entry = FieldList<T, Values...>;
		return asFUNCTIONPR(Entry::Call, (const void*, void*), void);
	}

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

	template <class T, class S>
	[[nodiscard]] asSFuncPtr MulReversedMethod()
	{
		using R = decltype(std::declval<const T&>() * std::declval<S>());
		return asFUNCTIONPR((MulReversed<T, S>), (S, const T*), R);
	}

	// A binary operator given as a function object, the object on the left: `Op{}(*self, other)`. For rows that need
	// a checked version of the engine operator (integer division).
	template <class T, class Other, class Op>
	auto BinaryOperator(const Other other, const T* self) -> decltype(Op{}(*self, other))
	{
		return Op{}(*self, other);
	}

	template <class T, class Other, class Op>
	[[nodiscard]] asSFuncPtr BinaryOperatorMethod()
	{
		using R = decltype(Op{}(std::declval<const T&>(), std::declval<Other>()));
		return asFUNCTIONPR((BinaryOperator<T, Other, Op>), (Other, const T*), R);
	}

	// The compound form of a binary operator: *self = Op{}(*self, other), returning the object.
	template <class T, class Other, class Op>
	T& CompoundOperator(const Other other, T* self)
	{
		*self = Op{}(*self, other);
		return *self;
	}

	template <class T, class Other, class Op>
	[[nodiscard]] asSFuncPtr CompoundOperatorMethod()
	{
		return asFUNCTIONPR((CompoundOperator<T, Other, Op>), (Other, T*), T&);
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

	template <class T, class Scalar>
	[[nodiscard]] asSFuncPtr HashMethod()
	{
		return asFUNCTIONPR((HashZeroAsPositive<T, Scalar>), (const T*), uint64);
	}

	// Whether a type of this name has been declared (a row naming a type that is not is rejected).
	[[nodiscard]] inline bool TypeDeclared(asIScriptEngine* engine, const char* name)
	{
		return (engine->GetTypeInfoByName(name) != nullptr);
	}
}

namespace zlv::ScriptBinding
{
	// A member called through the generic calling convention. The native convention of the library misplaces class
	// arguments passed by value that are larger than 16 bytes (Vec3, Vec4) on x86-64, so members taking them are
	// bound through this adapter: GenericMethod<Vec3 (Vec3::*)(Vec3) const, &Vec3::cross>(), with asCALL_GENERIC.
	template <class F, F Member>
	struct GenericCall;

	namespace detail
	{
		// The argument block holds values in 4-byte steps (a double or an object there is off its alignment), so
		// plain data is copied out bytewise rather than read through a pointer of its type.
		template <class A>
		std::remove_cvref_t<A> GenericArgument(asIScriptGeneric* generic, const asUINT index)
		{
			using T = std::remove_cvref_t<A>;
			const void* source = std::is_class_v<T> ? generic->GetArgObject(index) : generic->GetAddressOfArg(index);
			if constexpr (std::is_trivially_copyable_v<T>)
			{
				T value;
				std::memcpy(static_cast<void*>(&value), source, sizeof(T));
				return value;
			}
			else
			{
				return *static_cast<const T*>(source);
			}
		}

		template <class C, class R, class... A, size_t... I, class M>
		void GenericInvoke(asIScriptGeneric* generic, M member, std::index_sequence<I...>)
		{
			C* self = static_cast<C*>(generic->GetObject());
			GenericReturn<R>(generic, [&]() -> R { return (self->*member)(GenericArgument<A>(generic, static_cast<asUINT>(I))...); });
		}
	}

	template <class C, class R, class... A, R (C::*Member)(A...) const>
	struct GenericCall<R (C::*)(A...) const, Member>
	{
		static void Call(asIScriptGeneric* generic)
		{
			detail::GenericInvoke<C, R, A...>(generic, Member, std::index_sequence_for<A...>{});
		}
	};

	template <class C, class R, class... A, R (C::*Member)(A...)>
	struct GenericCall<R (C::*)(A...), Member>
	{
		static void Call(asIScriptGeneric* generic)
		{
			detail::GenericInvoke<C, R, A...>(generic, Member, std::index_sequence_for<A...>{});
		}
	};

	template <class F, F Member>
	[[nodiscard]] asSFuncPtr GenericMethod()
	{
		return asFUNCTION((GenericCall<F, Member>::Call));
	}

	// A free function called through the generic calling convention: GenericFunction<&Math::Sqrt>(), with
	// asCALL_GENERIC. Its arguments are values or `const T& in` objects; the result is returned by value. For small
	// functions the library's generic call costs well under half of its native x86-64 call.
	template <auto Function>
	struct GenericFunctionCall;

	namespace detail
	{
		template <class R, class... A, size_t... I, class F>
		void GenericInvokeFree(asIScriptGeneric* generic, F function, std::index_sequence<I...>)
		{
			GenericReturn<R>(generic, [&]() -> R { return function(GenericArgument<A>(generic, static_cast<asUINT>(I))...); });
		}

		template <class F>
		struct FreeFunctionTraits;

		template <class R, class... A>
		struct FreeFunctionTraits<R (*)(A...)>
		{
			using Result = R;
			template <auto Function>
			static void Call(asIScriptGeneric* generic)
			{
				GenericInvokeFree<R, A...>(generic, Function, std::index_sequence_for<A...>{});
			}
		};

		template <class R, class... A>
		struct FreeFunctionTraits<R (*)(A...) noexcept> : FreeFunctionTraits<R (*)(A...)>
		{
		};
	}

	template <auto Function>
	struct GenericFunctionCall
	{
		static_assert(!std::is_reference_v<typename detail::FreeFunctionTraits<decltype(Function)>::Result>);

		static void Call(asIScriptGeneric* generic)
		{
			detail::FreeFunctionTraits<decltype(Function)>::template Call<Function>(generic);
		}
	};

	template <auto Function>
	[[nodiscard]] asSFuncPtr GenericFunction()
	{
		return asFUNCTION(GenericFunctionCall<Function>::Call);
	}
}
