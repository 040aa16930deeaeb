#pragma once
// Small members and constructors of hot rows through the generic calling convention, their arguments read straight
// off the script's argument block.
//
// The library's native x86-64 call sorts every parameter by type on every call (it asks each parameter's data type
// for its kind and size), which costs a small member several times what the member does; its generic call hands the
// function the argument block as it lies. The block holds each argument in 4-byte words, back to back from
// GetAddressOfArg(0): a primitive in one word or two (an 8-byte one unaligned), a reference or an object passed by
// value as a pointer (two words). So the offsets are known from the C++ signature, and one call reaches them all.
//
// Rows never name these entries: the row builder (ClassRows.hpp) takes them for a type whose CallPath is Direct,
// and for free functions.
//
// For values whose members the engine inlines and which read their fields without alignment demands (the rows that
// use it were bound natively on the object in place before, with the same reads).
#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	namespace StackGeneric
	{
		// A C++ number that scripts hold as an object type of its own (char32 is a value type to scripts): like any
		// value object, it is passed as a pointer in the block and returned in the slot set aside on the stack. A
		// row on this path that takes or returns one must declare it as that script type, never as a script number.
		template <class T>
		constexpr bool NumberHeldAsObject = std::is_same_v<T, char32>;

		// Whether a C++ value of type T is a script object passed by value (a pointer in the block).
		template <class T>
		constexpr bool ObjectValue = std::is_class_v<T> || NumberHeldAsObject<T>;

		// The words an argument of C++ type A takes in the block.
		template <class A>
		constexpr size_t Words()
		{
			using T = std::remove_cvref_t<A>;
			if constexpr (std::is_reference_v<A> || ObjectValue<T> || std::is_pointer_v<T>)
			{
				return sizeof(void*) / 4;
			}
			else
			{
				static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "a primitive argument");
				return (sizeof(T) <= 4) ? 1 : (sizeof(T) / 4);
			}
		}

		// The sum of the first `count` entries of a table of argument sizes in words.
		template <size_t N>
		constexpr size_t WordsBefore(const size_t (&words)[N], const size_t count)
		{
			size_t offset = 0;
			for (size_t n = 0; n < count; ++n)
			{
				offset += words[n];
			}
			return offset;
		}

		// The word offset of argument I of A...
		template <size_t I, class... A>
		constexpr size_t Offset()
		{
			constexpr size_t words[] = {Words<A>()..., 0};
			return WordsBefore(words, I);
		}

		static_assert(Offset<0, int32, double, const int32&, bool>() == 0 && Offset<1, int32, double>() == 1 &&
		              Offset<2, int32, double, const int32&, bool>() == 3 &&
		              Offset<3, int32, double, const int32&, bool>() == 5 && Offset<1, bool, uint8>() == 1 &&
		              Offset<2, uint32, char32, uint32>() == 3);

		// Argument of C++ type A at `at`: a reference is handed on, an object by value and a primitive are copied.
		template <class A>
		decltype(auto) Read(const unsigned char* at)
		{
			using T = std::remove_cvref_t<A>;
			if constexpr (std::is_reference_v<A> || ObjectValue<T>)
			{
				void* pointer;
				std::memcpy(&pointer, at, sizeof(pointer));
				if constexpr (std::is_reference_v<A>)
				{
					return static_cast<A>(*static_cast<T*>(pointer));
				}
				else if constexpr (std::is_trivially_copyable_v<T>)
				{
					// The script's object may lie off T's alignment: its bytes make the argument.
					alignas(T) unsigned char bytes[sizeof(T)];
					std::memcpy(bytes, pointer, sizeof(T));
					return T(*std::launder(reinterpret_cast<const T*>(bytes)));
				}
				else
				{
					return T(*static_cast<const T*>(pointer));
				}
			}
			else
			{
				T value;
				std::memcpy(&value, at, sizeof(T));
				return value;
			}
		}

		// The library's generic object holds, after its table pointer, the engine, the function, the object, the
		// argument block, the object register and the value register, in this order (AngelScript 2.35). Read in place
		// they spare every call three virtual calls, one of which asks the return type a series of questions. The
		// first call of each kind (with or without arguments, with or without a value returned) compares the fields
		// with the interface's own answers; when they differ, every call keeps asking the interface.
		struct GenericFields
		{
			void* table;
			void* engine;
			void* function;
			void* object;
			unsigned char* arguments;
			void* objectRegister;
			asQWORD valueRegister;
		};

		template <size_t Offset, class T>
		T Field(asIScriptGeneric* generic) noexcept
		{
			T value;
			std::memcpy(&value, reinterpret_cast<const unsigned char*>(generic) + Offset, sizeof(T));
			return value;
		}

		[[nodiscard]] inline unsigned char* ValueRegister(asIScriptGeneric* generic) noexcept
		{
			return reinterpret_cast<unsigned char*>(generic) + offsetof(GenericFields, valueRegister);
		}

		// Where a call returning a value object puts it: the library sets the slot aside on the script's stack and
		// passes its address in the word pair just below the first argument.
		[[nodiscard]] inline void* StackReturnSlot(asIScriptGeneric* generic) noexcept
		{
			void* slot;
			std::memcpy(&slot, Field<offsetof(GenericFields, arguments), unsigned char*>(generic) - sizeof(void*),
			            sizeof(slot));
			return slot;
		}

		// What a call hands back: nothing, a primitive or reference in the value register, a value object in the
		// slot on the stack.
		enum class Returned : uint8
		{
			Nothing,
			InRegister,
			OnStack,
		};

		// Whether the first argument is an object passed by value: the interface then answers with the object's
		// address, which the block holds, not with the argument's place in the block.
		[[nodiscard]] inline bool FirstIsObjectByValue(asIScriptGeneric* generic)
		{
			asDWORD flags = 0;
			const int typeId = generic->GetArgTypeId(0, &flags);
			return ((typeId & asTYPEID_MASK_OBJECT) != 0) && ((typeId & asTYPEID_OBJHANDLE) == 0) &&
			       ((flags & asTM_INOUTREF) == 0);
		}

		[[nodiscard]] inline bool ArgumentsAnswer(asIScriptGeneric* generic)
		{
			unsigned char* block = Field<offsetof(GenericFields, arguments), unsigned char*>(generic);
			if (FirstIsObjectByValue(generic))
			{
				void* object;
				std::memcpy(&object, block, sizeof(object));
				return object == generic->GetAddressOfArg(0);
			}
			return block == generic->GetAddressOfArg(0);
		}

		// Whether the fields read in place are the interface's answers for this call.
		template <bool Arguments, Returned Result>
		[[nodiscard]] bool FieldsAnswer(asIScriptGeneric* generic)
		{
			return (Field<offsetof(GenericFields, object), void*>(generic) == generic->GetObject()) &&
			       (!Arguments || ArgumentsAnswer(generic)) &&
			       ((Result != Returned::InRegister) ||
			        (ValueRegister(generic) == generic->GetAddressOfReturnLocation())) &&
			       ((Result != Returned::OnStack) || (StackReturnSlot(generic) == generic->GetAddressOfReturnLocation()));
		}

		// Argument `index` of C++ type A copied to `at` as the block holds it.
		template <class A>
		void CopyArgument(asIScriptGeneric* generic, const asUINT index, unsigned char* at)
		{
			using T = std::remove_cvref_t<A>;
			if constexpr (!std::is_reference_v<A> && ObjectValue<T>)
			{
				void* object = generic->GetArgObject(index);
				std::memcpy(at, &object, sizeof(object));
			}
			else
			{
				std::memcpy(at, generic->GetAddressOfArg(index), 4 * Words<A>());
			}
		}

		template <class... A, size_t... I>
		void CopyBlock(asIScriptGeneric* generic, unsigned char* block, std::index_sequence<I...>)
		{
			(CopyArgument<A>(generic, static_cast<asUINT>(I), block + 4 * Offset<I, A...>()), ...);
		}

		// Room for a copy of the argument block of A...
		template <class... A>
		struct BlockCopy
		{
			alignas(8) unsigned char bytes[4 * (Words<A>() + ... + 0) + 8];
		};

		// The same for a call that returns nothing or a value in the register.
		template <bool Arguments, bool Value>
		[[nodiscard]] bool FieldsAnswer(asIScriptGeneric* generic)
		{
			return FieldsAnswer<Arguments, Value ? Returned::InRegister : Returned::Nothing>(generic);
		}

		// The object, the argument block and the place for the result of one call. Each kind of call checks the
		// fields once, on its first call.
		template <bool Arguments, Returned Result>
		class Frame
		{
		public:
			explicit Frame(asIScriptGeneric* generic) : m_generic{generic}
			{
				signed char known = s_inPlace.load(std::memory_order_relaxed);
				if (known < 0) [[unlikely]]
				{
					known = Check(generic);
				}
				m_inPlace = (known != 0);
			}

			[[nodiscard]] void* object() const
			{
				return m_inPlace ? Field<offsetof(GenericFields, object), void*>(m_generic) : m_generic->GetObject();
			}

			[[nodiscard]] bool inPlace() const noexcept { return m_inPlace; }

			// The argument block in place (only when inPlace()).
			[[nodiscard]] const unsigned char* arguments() const
			{
				if constexpr (!Arguments)
				{
					return nullptr;
				}
				else
				{
					return Field<offsetof(GenericFields, arguments), const unsigned char*>(m_generic);
				}
			}

			// The argument block of A...: in place, or else a copy laid out the same, made from the interface's
			// answers (the interface does not say where an object passed by value lies in the block).
			template <class... A>
			[[nodiscard]] const unsigned char* arguments(unsigned char* copy) const
			{
				if constexpr (!Arguments)
				{
					return nullptr;
				}
				else
				{
					if (m_inPlace)
					{
						return arguments();
					}
					CopyBlock<A...>(m_generic, copy, std::index_sequence_for<A...>{});
					return copy;
				}
			}

			[[nodiscard]] void* value() const
			{
				if constexpr (Result == Returned::OnStack)
				{
					return m_inPlace ? StackReturnSlot(m_generic) : m_generic->GetAddressOfReturnLocation();
				}
				else
				{
					return m_inPlace ? ValueRegister(m_generic) : m_generic->GetAddressOfReturnLocation();
				}
			}

		private:
			// The first call of the kind asks the interface, out of line: every adapter then holds one load and one
			// branch here, not a guarded static of its own. Two first calls at once both ask and get the same answer.
			[[gnu::noinline]] static signed char Check(asIScriptGeneric* generic)
			{
				const signed char known = FieldsAnswer<Arguments, Result>(generic) ? 1 : 0;
				s_inPlace.store(known, std::memory_order_relaxed);
				return known;
			}

			// -1 until the first call of the kind, then whether the fields read in place answer as the interface does.
			static inline std::atomic<signed char> s_inPlace{-1};

			asIScriptGeneric* m_generic;
			bool m_inPlace;
		};

		// Plain data returned by value is built straight in the slot the library set aside; any other object is built
		// here and copied by the library, with the script type's copy.
		template <class R>
		constexpr Returned ReturnedAs = std::is_void_v<R> || std::is_reference_v<R> ? Returned::Nothing
		                                : !ObjectValue<R>                            ? Returned::InRegister
		                                : std::is_trivially_copyable_v<R>            ? Returned::OnStack
		                                                                             : Returned::Nothing;

		template <class R, class F, class Invoke>
		void Return(asIScriptGeneric* generic, const F& frame, Invoke&& invoke)
		{
			if constexpr (std::is_void_v<R>)
			{
				invoke();
			}
			else if constexpr (std::is_reference_v<R>)
			{
				generic->SetReturnAddress(const_cast<void*>(static_cast<const void*>(&invoke())));
			}
			else if constexpr (ObjectValue<R> && std::is_trivially_copyable_v<R>)
			{
				const R result = invoke();
				std::memcpy(frame.value(), static_cast<const void*>(&result), sizeof(R));
			}
			else if constexpr (std::is_class_v<R>)
			{
				R result = invoke();
				generic->SetReturnObject(&result);
			}
			else
			{
				static_assert(sizeof(R) <= sizeof(asQWORD));
				const R result = invoke();
				std::memcpy(frame.value(), &result, sizeof(R));
			}
		}

		template <class C, class R, class... A, size_t... I, class M>
		void Invoke(asIScriptGeneric* generic, M member, std::index_sequence<I...>)
		{
			const Frame<(sizeof...(A) != 0), ReturnedAs<R>> frame(generic);
			auto* self = static_cast<C*>(frame.object());
			[[maybe_unused]] BlockCopy<A...> copy;
			[[maybe_unused]] const unsigned char* block = frame.template arguments<A...>(copy.bytes);
			Return<R>(generic, frame, [&]() -> R { return (self->*member)(Read<A>(block + 4 * Offset<I, A...>())...); });
		}

		template <class F, F Member>
		struct MethodCall;

		template <class C, class R, class... A, bool NoThrow, R (C::*Member)(A...) const noexcept(NoThrow)>
		struct MethodCall<R (C::*)(A...) const noexcept(NoThrow), Member>
		{
			static void Call(asIScriptGeneric* generic)
			{
				Invoke<const C, R, A...>(generic, Member, std::index_sequence_for<A...>{});
			}
		};

		template <class C, class R, class... A, bool NoThrow, R (C::*Member)(A...) noexcept(NoThrow)>
		struct MethodCall<R (C::*)(A...) noexcept(NoThrow), Member>
		{
			static void Call(asIScriptGeneric* generic)
			{
				Invoke<C, R, A...>(generic, Member, std::index_sequence_for<A...>{});
			}
		};

		template <class R, class... A, size_t... I, class F>
		void InvokeFree(asIScriptGeneric* generic, F function, std::index_sequence<I...>)
		{
			const Frame<(sizeof...(A) != 0), ReturnedAs<R>> frame(generic);
			[[maybe_unused]] BlockCopy<A...> copy;
			[[maybe_unused]] const unsigned char* block = frame.template arguments<A...>(copy.bytes);
			Return<R>(generic, frame, [&]() -> R { return function(Read<A>(block + 4 * Offset<I, A...>())...); });
		}

		template <class F, F Function>
		struct FunctionCall;

		template <class R, class... A, bool NoThrow, R (*Function)(A...) noexcept(NoThrow)>
		struct FunctionCall<R (*)(A...) noexcept(NoThrow), Function>
		{
			static void Call(asIScriptGeneric* generic)
			{
				InvokeFree<R, A...>(generic, Function, std::index_sequence_for<A...>{});
			}
		};

		// A wrapper taking the object last (`R f(A..., const T* self)` or `const T&`): the object is the call's, the other
		// arguments come from the block.
		template <class R, class Self, class... A, size_t... I, class F>
		void InvokeObjectLast(asIScriptGeneric* generic, F function, std::index_sequence<I...>)
		{
			const Frame<(sizeof...(A) != 0), ReturnedAs<R>> frame(generic);
			auto* self = static_cast<std::remove_reference_t<std::remove_pointer_t<Self>>*>(frame.object());
			[[maybe_unused]] BlockCopy<A...> copy;
			[[maybe_unused]] const unsigned char* block = frame.template arguments<A...>(copy.bytes);
			Return<R>(generic, frame, [&]() -> R {
				if constexpr (std::is_pointer_v<Self>)
				{
					return function(Read<A>(block + 4 * Offset<I, A...>())..., self);
				}
				else
				{
					return function(Read<A>(block + 4 * Offset<I, A...>())..., *self);
				}
			});
		}

		template <class R, class... P>
		struct ObjectLastSplit
		{
			using Self = std::tuple_element_t<sizeof...(P) - 1, std::tuple<P...>>;
			static_assert(std::is_pointer_v<Self> || std::is_reference_v<Self>, "the object (or its memory) comes last");

			template <auto Function, size_t... I>
			static void Call(asIScriptGeneric* generic, std::index_sequence<I...>)
			{
				InvokeObjectLast<R, Self, std::tuple_element_t<I, std::tuple<P...>>...>(
				    generic, Function, std::index_sequence<I...>{});
			}
		};

		template <class F, F Function>
		struct ObjectLastCall;

		template <class R, class... P, bool NoThrow, R (*Function)(P...) noexcept(NoThrow)>
		struct ObjectLastCall<R (*)(P...) noexcept(NoThrow), Function>
		{
			static void Call(asIScriptGeneric* generic)
			{
				ObjectLastSplit<R, P...>::template Call<Function>(generic, std::make_index_sequence<sizeof...(P) - 1>{});
			}
		};

		template <class T, class... A, size_t... I>
		void ConstructFrom(asIScriptGeneric* generic, std::index_sequence<I...>)
		{
			const Frame<(sizeof...(A) != 0), Returned::Nothing> frame(generic);
			[[maybe_unused]] BlockCopy<A...> copy;
			[[maybe_unused]] const unsigned char* block = frame.template arguments<A...>(copy.bytes);
			new (frame.object()) T(Read<A>(block + 4 * Offset<I, A...>())...);
		}

		template <class T, class... A>
		void Construct(asIScriptGeneric* generic)
		{
			ConstructFrom<T, A...>(generic, std::index_sequence_for<A...>{});
		}
	}

	// The member `Member` of type F (const or not, noexcept or not), with asCALL_GENERIC.
	template <class F, F Member>
	[[nodiscard]] EntryPoint StackGenericMethodEntry()
	{
		return EntryPointOf(&StackGeneric::MethodCall<F, Member>::Call);
	}

	template <class F, F Member>
	[[nodiscard]] asSFuncPtr StackGenericMethod()
	{
		return LibraryPointer(StackGenericMethodEntry<F, Member>());
	}

	// The free function `Function` of type F, with asCALL_GENERIC.
	template <class F, F Function>
	[[nodiscard]] EntryPoint StackGenericFunctionEntry()
	{
		return EntryPointOf(&StackGeneric::FunctionCall<F, Function>::Call);
	}

	template <class F, F Function>
	[[nodiscard]] asSFuncPtr StackGenericFunction()
	{
		return LibraryPointer(StackGenericFunctionEntry<F, Function>());
	}

	// A function taking the object last, by pointer or reference (the form of an asCALL_CDECL_OBJLAST row), with
	// asCALL_GENERIC.
	template <class F, F Function>
	[[nodiscard]] EntryPoint StackGenericObjectLastEntry()
	{
		return EntryPointOf(&StackGeneric::ObjectLastCall<F, Function>::Call);
	}

	template <class F, F Function>
	[[nodiscard]] asSFuncPtr StackGenericObjectLast()
	{
		return LibraryPointer(StackGenericObjectLastEntry<F, Function>());
	}

	// T(A...) built in the script's memory, with asCALL_GENERIC.
	template <class T, class... A>
	[[nodiscard]] EntryPoint StackGenericConstructorEntry()
	{
		return EntryPointOf(&StackGeneric::Construct<T, A...>);
	}

	template <class T, class... A>
	[[nodiscard]] asSFuncPtr StackGenericConstructor()
	{
		return LibraryPointer(StackGenericConstructorEntry<T, A...>());
	}
}
