#pragma once
// Members of engine objects that live in script frames. The script library lays a frame out in 4-byte steps, so an
// object there (a Stopwatch, a clock), a value passed by reference (a Duration) or the temporary it makes for a
// default argument ("= Palette::White") may sit at an address its C++ type would not choose. The engine's own
// members are built with every sanitizer check, so they are called on aligned copies of the object and of its class
// arguments, made here in sources built without the alignment check. A member that returns a reference to the object
// hands the script its own object back, never the copy.
//
// Two forms, the same call:
//   AlignedMethod<&Stopwatch::us64>(): the copy's state is written back after every member, also after a const one
//     (some readings bring a stored count up to date).
//   AlignedSignatureMethod<const Line& (Line::*)(double, const ColorF&) const, &Line::draw>(): the member chosen by
//     its signature (for overloads and templates); a const member leaves the script's object untouched.
//
// Rows never name them: the row builder (ClassRows.hpp) takes them for a type whose CallPath is Aligned.
//
// The object's type must be bytewise-copyable.
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	// The bytes of an object held somewhere else, at its alignment: never constructed or destroyed here. For objects
	// that hold no pointer into themselves. Not copyable: the object is read back only from the bytes memcpy filled
	// (a copy of the holder copies bytes of the holder's type, from which the optimiser may not read a T).
	template <class T>
	class AlignedBytes
	{
	public:
		explicit AlignedBytes(const void* source) noexcept { std::memcpy(m_bytes, source, sizeof(T)); }

		AlignedBytes(const AlignedBytes&) = delete;
		AlignedBytes& operator=(const AlignedBytes&) = delete;

		[[nodiscard]] T& get() noexcept { return *std::launder(reinterpret_cast<T*>(m_bytes)); }
		[[nodiscard]] const unsigned char* data() const noexcept { return m_bytes; }

		void writeTo(void* target) const noexcept { std::memcpy(target, m_bytes, sizeof(T)); }

	private:
		alignas(T) unsigned char m_bytes[sizeof(T)];
	};

	// An aligned copy of a bytewise-copyable object held somewhere else.
	template <class T>
	class AlignedCopy : public AlignedBytes<T>
	{
	public:
		static_assert(std::is_trivially_copyable_v<T>, "aligned copies are made bytewise");

		using AlignedBytes<T>::AlignedBytes;
	};

	namespace detail
	{
		// A class argument becomes an aligned copy (it may lie in a script frame): bytewise where it can be, else by
		// its copy constructor; anything else passes as it is.
		template <class A>
		std::remove_cvref_t<A> AlignedArgument(const std::remove_cvref_t<A>& argument)
		{
			using T = std::remove_cvref_t<A>;
			if constexpr (std::is_class_v<T> && std::is_trivially_copyable_v<T>)
			{
				AlignedCopy<T> copy(&argument);
				return T(copy.get());
			}
			else
			{
				return argument;
			}
		}

		// Runs `invoke` on an aligned copy of *self and writes the copy back (after a const member only with
		// WriteBackConst). A returned reference to the object becomes *self.
		template <class C, class R, bool WriteBackConst, class Self, class Invoke>
		R CallOnCopy(Self* self, Invoke&& invoke)
		{
			static_assert(!std::is_reference_v<R> || std::is_same_v<std::remove_cvref_t<R>, C>,
			              "a returned reference must be the object itself");
			AlignedCopy<C> copy(self);
			auto writeBack = [&] {
				if constexpr (!std::is_const_v<Self> || WriteBackConst)
				{
					copy.writeTo(const_cast<std::remove_const_t<Self>*>(self));
				}
			};
			if constexpr (std::is_void_v<R>)
			{
				invoke(copy.get());
				writeBack();
			}
			else if constexpr (std::is_reference_v<R>)
			{
				invoke(copy.get());
				writeBack();
				return *self;
			}
			else
			{
				// Built here first, then moved into the script's return slot.
				R result = invoke(copy.get());
				writeBack();
				return R(std::move(result));
			}
		}

		// The entry of a member of this exact type; the object comes last (asCALL_CDECL_OBJLAST).
		template <class F, F Member, bool WriteBackConst>
		struct AlignedMemberCall;

		template <class C, class R, class... A, R (C::*Member)(A...) const, bool WriteBackConst>
		struct AlignedMemberCall<R (C::*)(A...) const, Member, WriteBackConst>
		{
			using Self = std::conditional_t<WriteBackConst, C, const C>;

			static R Call(A... args, Self* self)
			{
				return CallOnCopy<C, R, WriteBackConst>(
				    self, [&](const C& object) -> R { return (object.*Member)(AlignedArgument<A>(args)...); });
			}
		};

		template <class C, class R, class... A, R (C::*Member)(A...), bool WriteBackConst>
		struct AlignedMemberCall<R (C::*)(A...), Member, WriteBackConst>
		{
			static R Call(A... args, C* self)
			{
				return CallOnCopy<C, R, WriteBackConst>(
				    self, [&](C& object) -> R { return (object.*Member)(AlignedArgument<A>(args)...); });
			}
		};

		// The member's type without noexcept, so that one pair of entries serves both.
		template <class F>
		struct PlainMember
		{
			using Type = F;
		};

		template <class C, class R, class... A>
		struct PlainMember<R (C::*)(A...) const noexcept>
		{
			using Type = R (C::*)(A...) const;
		};

		template <class C, class R, class... A>
		struct PlainMember<R (C::*)(A...) noexcept>
		{
			using Type = R (C::*)(A...);
		};

		template <class T, class... Args>
		void AlignedConstruct(Args... args, void* memory)
		{
			alignas(T) unsigned char bytes[sizeof(T)];
			T* object = new (bytes) T(AlignedArgument<Args>(args)...);
			std::memcpy(memory, static_cast<const void*>(object), sizeof(T));
		}
	}

	// A member called on an aligned copy of the object, its state written back after every call.
	template <auto Member>
	[[nodiscard]] EntryPoint AlignedMethodEntry()
	{
		using F = typename detail::PlainMember<decltype(Member)>::Type;
		return EntryPointOf(&detail::AlignedMemberCall<F, Member, true>::Call);
	}

	template <auto Member>
	[[nodiscard]] asSFuncPtr AlignedMethod()
	{
		return LibraryPointer(AlignedMethodEntry<Member>());
	}

	// A member chosen by its signature, called on an aligned copy; a const member leaves the object untouched.
	template <class F, F Member>
	[[nodiscard]] EntryPoint AlignedSignatureMethodEntry()
	{
		using P = typename detail::PlainMember<F>::Type;
		return EntryPointOf(&detail::AlignedMemberCall<P, Member, false>::Call);
	}

	template <class F, F Member>
	[[nodiscard]] asSFuncPtr AlignedSignatureMethod()
	{
		return LibraryPointer(AlignedSignatureMethodEntry<F, Member>());
	}

	// A constructor that builds the object in aligned memory and copies it into place (asCALL_CDECL_OBJLAST).
	template <class T, class... Args>
	[[nodiscard]] EntryPoint AlignedConstructorEntry()
	{
		void (*const construct)(Args..., void*) = &detail::AlignedConstruct<T, Args...>;
		return EntryPointOf(reinterpret_cast<void (*)()>(construct));
	}

	template <class T, class... Args>
	[[nodiscard]] asSFuncPtr AlignedConstructor()
	{
		return LibraryPointer(AlignedConstructorEntry<T, Args...>());
	}
}
